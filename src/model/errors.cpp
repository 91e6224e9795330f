// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/errors.h"

// Builds catalogued errors and prepares message text for the error box and the standard error
// stream. A catalogued error carries its filled text as well as the unfilled source and arguments,
// so it can be filled again in another language. The source pointer is kept, not copied, and must
// outlive the exception, as a string literal does.
PinnwerkError PinnwerkError::catalogued(const char* source, const QStringList& arguments)
{
    PinnwerkError error(withArguments(QString::fromUtf8(source), arguments));
    error.m_source = source;
    error.m_arguments = arguments;
    return error;
}

QString withArguments(const QString& text, const QStringList& arguments)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            const int digit = text.at(i + 1).digitValue();
            // A placeholder is one ASCII digit: "%12" gives argument 1 followed by "2". "%0" or a
            // number beyond the arguments stays as written.
            if (digit >= 1 && digit <= 9 && text.at(i + 1).unicode() < 0x80 &&
                digit <= arguments.size()) {
                out += arguments.at(digit - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QString errorText(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const PinnwerkError*>(&e))
        return own->message();
    return QString::fromLocal8Bit(e.what());
}

QString withFullStop(const QString& message)
{
    // back() needs a non-empty string, so the emptiness test comes first.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString oneLine(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // These three are control characters too, so they are tested before the general case,
        // which would turn a line feed into \x0a.
        if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
                 c.category() == QChar::Separator_Paragraph)
            out += c.unicode() < 0x100
                       ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                       : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}
