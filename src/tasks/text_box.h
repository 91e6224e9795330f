#pragma once

#include <QStringList>

class QTextEdit;

// Appends the lines to the box, one paragraph each, as plain text so that
// every blank stays as written. Into an empty box the first line goes into
// its one empty paragraph, as the box's own append does.
void appendLines(QTextEdit* box, const QStringList& lines);
