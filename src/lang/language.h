#pragma once

#include <QString>

class QTextEdit;

// The first line of a text box as the box shows it: with word wrap on, its
// first display line; the empty text for an empty box.
QString firstDisplayLine(QTextEdit* box);
