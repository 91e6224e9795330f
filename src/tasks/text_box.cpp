/*
 * Writes at the document's end through a separate cursor, opening a new paragraph first unless the
 * document is empty.
 */
#include "tasks/text_box.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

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
