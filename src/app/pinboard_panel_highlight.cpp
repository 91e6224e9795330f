#include "app/pinboard_panel.h"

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
        RestoreBoard(state.RestoreImage);
        endBand();
    } catch (const std::exception&) {
        m_services.messages->message(QStringLiteral("?"));
    }
}
