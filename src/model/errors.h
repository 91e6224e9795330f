// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// The one exception type of the program. Handlers that do not catch it let
// it reach the standard error box, which shows message() as it stands.
class PinnwerkError : public std::runtime_error {
public:
    explicit PinnwerkError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    QString message() const { return m_message; }

private:
    QString m_message;
};

// The text of any exception as the error box shows it.
QString errorText(const std::exception& e);

// The error box ends a message with a full stop unless its last character
// sorts at or before the full stop itself ("…setzen" gets one, "…!" not).
QString withFullStop(const QString& message);

// The text with its control characters (line breaks, escape sequences)
// written as escapes: a file name or a reason shown on one line of the
// standard error stream stays one plain line.
QString oneLine(const QString& text);
