/*
 * Gets the text out of an exception: a PinnwerkError gives its own message, others their what() in
 * the local encoding.
 */
#include "platform/errors.h"

QString errorText(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const PinnwerkError*>(&e))
        return own->message();
    return QString::fromLocal8Bit(e.what());
}

QString withFullStop(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}
