/*
 * Turns mouse presses on the board image into band lines in one of two modes: corners snapped to
 * pins and recorded in state.BandPoints, or corners left where they were pressed and not recorded.
 * state.ClickCount separates the press that starts a band from those that extend it. Choosing a
 * mode resets the board.
 */
#include "app/form1.h"

#include "board/pin_grid.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

void TForm1::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    canvas().setPenWidth(SpinEdit1->textValue());
    if (RadioButton3->isChecked()) {
        ++state.ClickCount;
        const auto pin = PinGrid::snap(QPoint(X, Y));
        if (!pin)
            return;
        if (state.ClickCount == 1) {
            // The band begins: its first pin is recorded once for the move
            // and once for the line of length zero to it.
            canvas().moveTo(*pin);
            canvas().beginBand(true);
            state.BandPoints.push_back(*pin);
            Image1->setCursor(Qt::PointingHandCursor);
        }
        Image1->invalidate(canvas().lineTo(*pin));
        // Presses on pins A, B and C leave A, A, B, C.
        state.BandPoints.push_back(*pin);
    } else if (RadioButton4->isChecked()) {
        ++state.ClickCount;
        if (state.ClickCount == 1) {
            canvas().moveTo(QPoint(X, Y));
            canvas().beginBand(false);
            Image1->setCursor(Qt::PointingHandCursor);
        }
        // Here the first press only sets the start, so drawing begins with the second.
        if (state.ClickCount > 1) {
            Image1->setCursor(Qt::PointingHandCursor);
            Image1->invalidate(canvas().lineTo(QPoint(X, Y)));
        }
    }
}

namespace {
void switchMode(TForm1& form, bool snapped)
{
    form.ResetBoard();
    form.canvas().setPenWidth(form.SpinEdit1->textValue());
    form.endBand();
    form.canvas().setPenColor(QColor(0, 0, 255));
    form.Button29->setEnabled(snapped);
    // Button25 measures recorded bands, and free presses record none.
    form.Button25->setEnabled(snapped);
}
} // namespace

void TForm1::RadioButton3Click()
{
    switchMode(*this, true);
}

void TForm1::RadioButton4Click()
{
    switchMode(*this, false);
}
