// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "widgets/dialogs.h"

#include <QSpinBox>

void PinboardPanel::choosePen(const QColor& colour)
{
    endBand();
    canvas().setPenColor(colour);
}

void PinboardPanel::Button1Click()
{
    choosePen(QColor(0, 128, 0));
}
void PinboardPanel::Button2Click()
{
    choosePen(QColor(255, 0, 0));
}
void PinboardPanel::Button4Click()
{
    choosePen(QColor(0, 0, 255));
}
void PinboardPanel::Button8Click()
{
    choosePen(QColor(255, 255, 0));
}

void PinboardPanel::Button10Click()
{
    endBand();
    // The dialog keeps its colour: only a confirmed choice changes it, and a
    // cancelled dialog still hands its colour to the pen.
    if (const auto chosen = m_services.dialogs->chooseColor(this, ColorDialog1Color))
        ColorDialog1Color = chosen->toRgb();
    canvas().setPenColor(ColorDialog1Color);
}

void PinboardPanel::SpinEdit1Change()
{
    canvas().setPenWidth(SpinEdit1->textValue());
}

void PinboardPanel::Button15Click()
{
    setSpinValue(7);
}

void PinboardPanel::Button19Click()
{
    setSpinValue(2);
}
