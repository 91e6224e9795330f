// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tasks/text_on_board.h"

#include "model/board/board.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>

TwipsRect boardTextTwips(const QRect& clip, int pixelsPerInch)
{
    // The clipping rectangle's right and bottom lie just outside the bitmap.
    const int right = clip.x() + clip.width();
    const int bottom = clip.y() + clip.height();
    return {0, 0, right * kTwipsPerInch / pixelsPerInch, bottom * kTwipsPerInch / pixelsPerInch};
}

int twipsToPixels(int twips, int pixelsPerInch)
{
    return twips * pixelsPerInch / kTwipsPerInch;
}

namespace {
// Lines are drawn whole or not at all: the first line that does not fit
// into the height, and everything after it, stays off the board.
qreal heightOfWholeLines(QTextDocument& document, qreal height)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = layout->blockBoundingRect(block);
        const QTextLayout* lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = blockRect.top() + line.y();
            if (top + line.height() > height)
                return top;
        }
    }
    return height;
}
} // namespace

QRect drawTextOnBoard(Board& board, const QTextDocument& text, const QPalette& palette,
                      int pixelsPerInch)
{
    if (board.bitmap().isNull() || text.isEmpty())
        return {};
    const TwipsRect twips = boardTextTwips(board.clipRect(), pixelsPerInch);
    const int width = twipsToPixels(twips.right - twips.left, pixelsPerInch);
    const int height = twipsToPixels(twips.bottom - twips.top, pixelsPerInch);

    // The box's own text and formats, laid out again for the board's width
    // (not the box's) and from the board's top-left corner.
    const std::unique_ptr<QTextDocument> document(text.clone());
    document->setDefaultFont(text.defaultFont());
    document->setDocumentMargin(0);
    document->setTextWidth(width);
    const qreal shown = heightOfWholeLines(*document, height);

    return board.paint([&](QPainter& painter) {
        // Nothing but the letters: the board shows between them.
        painter.setBackgroundMode(Qt::TransparentMode);
        painter.setClipRect(QRectF(0, 0, width, shown));
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = palette;
        context.clip = QRectF(0, 0, width, shown);
        document->documentLayout()->draw(&painter, context);
    });
}
