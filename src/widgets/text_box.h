#pragma once

#include <QStringList>

class QTextEdit;

// Appends the lines to the box, one paragraph each, as plain text so that
// every blank stays as written. Into an empty box the first line goes into
// its one empty paragraph, as the box's own append does.
void appendLines(QTextEdit* box, const QStringList& lines);

// The first line of a text box as the box shows it: with word wrap on, its
// first display line; the empty text for an empty box.
QString firstDisplayLine(QTextEdit* box);
