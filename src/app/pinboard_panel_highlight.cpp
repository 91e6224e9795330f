// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"
#include "model/texts/catalogue.h"

#include "widgets/messages.h"

// Held down, the button hatches the board outside every figure closed in the
// pen colour; released, it puts the board back as it was at the press.
void PinboardPanel::Button14MouseDown(Qt::MouseButton, int X, int Y)
{
    CaptureBoard(state.RestoreImage);
    canvas().setBrush(QColor(0, 0, 255), Qt::CrossPattern);
    // The press position on the button serves as the board position: it
    // always lies in the strip above the top pin row, outside every band.
    canvas().floodFill(QPoint(X, Y), canvas().penColor());
}

void PinboardPanel::Button14MouseUp()
{
    try {
        // An undo or redo while the button was held has put another moment
        // of the history onto the board in place of the hatch: that moment
        // stays, and so does everything there is to redo.
        const BoardDocument& shown = canvas().document();
        const bool historyMoved = !state.RestoreImage.isNull() && state.RestoreImage.moment &&
                                  shown.sameAs(m_bands.lastMoment->document) &&
                                  !shown.sameAs(state.RestoreImage.moment->document);
        if (!historyMoved)
            RestoreBoard(state.RestoreImage);
        endBand();
    } catch (const std::exception&) {
        m_services.messages->message(textsIn(language()).translate("Messages", "?"));
    }
}
