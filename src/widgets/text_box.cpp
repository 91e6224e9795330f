#include "widgets/text_box.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

void appendLines(QTextEdit* box, const QStringList& lines)
{
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    for (const QString& line : lines) {
        if (!box->document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(line);
    }
}

// The first line as the box shows it: with word wrap on, its first display line.
QString firstDisplayLine(QTextEdit* box)
{
    const QTextBlock block = box->document()->firstBlock();
    if (!block.isValid())
        return {};
    // Lays the block out for the box's current width if it has not been yet.
    box->document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return block.text();
    const QTextLine line = layout->lineAt(0);
    QString shown = block.text().mid(line.textStart(), line.textLength());
    // The blanks at which a line wraps are not shown on either line.
    if (layout->lineCount() > 1) {
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
    }
    return shown;
}
