// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <stdexcept>

// The one exception type of the program. Handlers that do not catch it let
// it reach the standard error box, which shows message() as it stands.
//
// A message of the catalogue is written in German where it is thrown, with
// %1, %2, … for what it names, and marked for the catalogue in the context
// "Errors":
//     throw PinnwerkError::catalogued(
//         QT_TRANSLATE_NOOP("Errors", "Bild '%1' fehlt im Programm"), {name});
// message() is the German text; Texts::error gives it in any language.
class PinnwerkError : public std::runtime_error {
public:
    static constexpr const char* kContext = "Errors";

    // A message as it stands, in no catalogue (a text already in the
    // language it is shown in, or one nobody translates).
    explicit PinnwerkError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    static PinnwerkError catalogued(const char* source, const QStringList& arguments = {});

    QString message() const { return m_message; }
    // The German text of a catalogued message with its %1… unfilled; null
    // for a message as it stands.
    const char* source() const { return m_source; }
    const QStringList& arguments() const { return m_arguments; }

private:
    QString m_message;
    const char* m_source = nullptr;
    QStringList m_arguments;
};

// The text with %1 … %9 replaced by the arguments in one pass: an argument
// that itself holds "%2" (a file name) stays as it is.
QString withArguments(const QString& text, const QStringList& arguments);

// The text of any exception as the error box shows it, in German.
QString errorText(const std::exception& e);

// The error box ends a message with a full stop unless its last character
// sorts at or before the full stop itself ("…setzen" gets one, "…!" not).
QString withFullStop(const QString& message);

// The text with its control characters (line breaks, escape sequences)
// written as escapes: a file name or a reason shown on one line of the
// standard error stream stays one plain line.
QString oneLine(const QString& text);
