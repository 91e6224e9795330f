#include "app/pinboard_panel.h"

#include "widgets/dialogs.h"

#include <QSpinBox>

namespace {
void choosePen(PinboardPanel& form, const QColor& colour)
{
    form.endBand();
    form.canvas().setPenColor(colour);
}
} // namespace

void PinboardPanel::Button1Click()
{
    choosePen(*this, QColor(0, 128, 0));
}
void PinboardPanel::Button2Click()
{
    choosePen(*this, QColor(255, 0, 0));
}
void PinboardPanel::Button4Click()
{
    choosePen(*this, QColor(0, 0, 255));
}
void PinboardPanel::Button8Click()
{
    choosePen(*this, QColor(255, 255, 0));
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
