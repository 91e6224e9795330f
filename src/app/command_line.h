// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/messages.h"

#include <QByteArray>
#include <QString>

// The program's command line. Qt takes its own options (-platform, -style,
// -reverse, -display, -geometry, …) out of the arguments when the
// application object is made; what is left is the program's.
namespace CommandLine {
// An argument as text that keeps every byte the system passed: UTF-8 is
// read as such, and every byte that is not part of valid UTF-8 stands as
// the lone surrogate U+DC80 + byte, so that a file name in another
// encoding (L\xf6sung.pdf) names the same file again.
QString fromSystem(const QByteArray& argument);
// The system's bytes of such an argument.
QByteArray toSystem(const QString& argument);
// A file name of the command line as it is shown in a message.
QString shown(const QByteArray& nativePath);
// Whether an option (its name without dashes) is one Qt's application
// object takes for itself, so that an unknown option can be refused before
// a display is needed.
bool isQtOption(const QString& name);
} // namespace CommandLine

// The boxes of a run started for automation (a screenshot, a timing):
// nobody is there to close them, so their text goes to stderr and the run
// goes on; a question is answered No.
class StderrMessages final : public Messages {
public:
    void message(const QString& text) override;
    void error(const QString& text) override;
};
