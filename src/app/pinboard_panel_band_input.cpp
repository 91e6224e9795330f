// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/board/pin_grid.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

void PinboardPanel::Image1MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)
{
    canvas().setPenWidth(SpinEdit1->textValue());
    if (RadioButton3->isChecked()) {
        ++state.ClickCount;
        const auto pin = m_kind->snap(QPoint(X, Y));
        if (!pin) {
            // Between the pins of another board a press is none of the
            // band's: counted, the next pin would be joined to wherever the
            // pen last was.
            if (!m_kind->isStandard())
                --state.ClickCount;
            return;
        }
        if (state.ClickCount == 1) {
            // The band begins with a line of length zero to its first pin.
            canvas().moveTo(*pin);
            canvas().beginBand(true);
            Image1->setCursor(Qt::PointingHandCursor);
        }
        canvas().lineTo(*pin);
    } else if (RadioButton4->isChecked()) {
        ++state.ClickCount;
        if (state.ClickCount == 1) {
            canvas().moveTo(QPoint(X, Y));
            canvas().beginBand(false);
            Image1->setCursor(Qt::PointingHandCursor);
        }
        if (state.ClickCount > 1) {
            Image1->setCursor(Qt::PointingHandCursor);
            canvas().lineTo(QPoint(X, Y));
        }
    }
}

std::vector<QPoint> PinboardPanel::recordedBands() const
{
    return canvas().document().recordedPins();
}

std::vector<QPoint> PinboardPanel::recordedPins() const
{
    return canvas().document().recordedPins(state.ClickCount > 0 ? canvas().band() : 0);
}

void PinboardPanel::switchMode(bool snapped)
{
    ResetBoard();
    canvas().setPenWidth(SpinEdit1->textValue());
    endBand();
    canvas().setPenColor(QColor(0, 0, 255));
    Button29->setEnabled(snapped);
    Button25->setEnabled(snapped);
}

void PinboardPanel::RadioButton3Click()
{
    switchMode(true);
}

void PinboardPanel::RadioButton4Click()
{
    switchMode(false);
}
