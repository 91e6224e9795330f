#include "app/pinboard_panel.h"

#include "model/tasks/text_on_board.h"

#include <QTextEdit>

void PinboardPanel::RichEditToCanvas(QTextEdit* richEdit, Board& board, int pixelsPerInch)
{
    drawTextOnBoard(board, *richEdit->document(), richEdit->palette(), pixelsPerInch);
}

void PinboardPanel::Button20Click()
{
    // The text is painted through the board like every other drawing: the
    // board keeps it as a patch and tells the picture what changed.
    RichEditToCanvas(RichEdit1, canvas(), pixelsPerInch());
}
