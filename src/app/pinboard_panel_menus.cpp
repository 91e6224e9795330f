// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "app/own_tasks_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QRadioButton>

namespace {
// Calls back when a watched control is enabled or disabled, shown or hidden.
class StateWatcher : public QObject {
public:
    // The parent owns the watcher, so the callback goes when the parent does and cannot outlive
    // it.
    StateWatcher(QObject* parent, std::function<void()> changed)
        : QObject(parent), m_changed(std::move(changed))
    {
    }

protected:
    // Only listens: the base class's answer lets the event go on to the control.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::EnabledChange:
        // ShowToParent and HideToParent come even while the window itself is hidden, which fits
        // the isVisibleTo test in control().
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            m_changed();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_changed;
};
} // namespace

// Gives the button that stands for a menu entry, so that clicking, enabled state and text all come
// from the same control. Hint leaves the switch and gets Button26.
QAbstractButton* PinboardPanel::control(Control control) const
{
    switch (control) {
    case Control::Quit:
        return Button5;
    case Control::EditBands:
        return EditBandsBox;
    case Control::FillBand:
        return FillBandButton;
    case Control::RemoveBand:
        return RemoveBandButton;
    case Control::Clear:
        // Two buttons share this entry. isVisibleTo asks whether Button12 would show with the
        // panel; isVisible would be false for both while the panel is hidden and pick Button3.
        return Button12->isVisibleTo(this) ? Button12 : Button3;
    case Control::Area:
        return Button25;
    case Control::MeasureBand:
        return MeasureBandButton;
    case Control::GuideLines:
        return Button23;
    case Control::HalfDiagonals:
        return Button24;
    case Control::Hint:
        break;
    }
    return Button26;
}

void PinboardPanel::clickControl(Control which)
{
    clickFromCode(control(which));
}

bool PinboardPanel::controlEnabled(Control which) const
{
    return control(which)->isEnabled();
}

QString PinboardPanel::controlText(Control which) const
{
    return control(which)->text();
}

// A selected number is not enough: the document now on the canvas must still hold that band.
bool PinboardPanel::bandPicked() const
{
    return selectedBand() != 0 && canvas().document().band(selectedBand()).has_value();
}

namespace {
// The angle of a mirror entry's line on the board.
int mirrorAngle(MenuHost::BandAction action, const BoardKind& kind)
{
    const bool square = kind.shape() == BoardKind::Shape::Square;
    switch (action) {
    case MenuHost::BandAction::MirrorHorizontal:
        return 0;
    case MenuHost::BandAction::MirrorRising:
        // The board's rising diagonal: 45° on the squares, 60° on the others.
        return square ? 45 : 60;
    case MenuHost::BandAction::MirrorFalling:
        // The falling line is the rising one mirrored upright: 180 - 45 = 135 on the squares, 180
        // - 60 = 120 on the others.
        return square ? 135 : 120;
    default:
        // MirrorVertical ends here, with the upright line.
        return 90;
    }
}
} // namespace

void PinboardPanel::showMirrorAxis(std::optional<BandAction> mirror)
{
    // The optional is spelled out because an int and nullopt have no common type for the
    // conditional.
    m_editTool.showAxis(mirror ? std::optional<int>(mirrorAngle(*mirror, boardKind()))
                               : std::nullopt);
}

void PinboardPanel::bandAction(BandAction action)
{
    using Arrow = ShapeTransform::Arrow;
    switch (action) {
    case BandAction::Copy:
        return m_editTool.copy();
    case BandAction::Paste:
        return m_editTool.paste();
    case BandAction::Duplicate:
        return m_editTool.duplicate();
    case BandAction::TurnAnticlockwise:
        // The sign carries the direction: 1 is anticlockwise, -1 clockwise.
        return m_editTool.turn(1);
    case BandAction::TurnClockwise:
        return m_editTool.turn(-1);
    case BandAction::MirrorVertical:
    case BandAction::MirrorHorizontal:
    case BandAction::MirrorRising:
    case BandAction::MirrorFalling:
        // The previewed line is cleared first; the mirroring then uses the same mirrorAngle as the
        // preview, so both agree on the line.
        m_editTool.showAxis(std::nullopt);
        return m_editTool.mirror(mirrorAngle(action, boardKind()));
    case BandAction::MoveLeft:
        return m_editTool.step(Arrow::Left);
    case BandAction::MoveRight:
        return m_editTool.step(Arrow::Right);
    case BandAction::MoveUp:
        return m_editTool.step(Arrow::Up);
    case BandAction::MoveDown:
        return m_editTool.step(Arrow::Down);
    case BandAction::PivotHere:
        // From the keyboard the pin under the ring; otherwise the pin
        // pressed or tapped next.
        if (Image1->hasFocus())
            return m_editTool.choosePivot(Image1->cursorPoint());
        return awaitOnBoard(Awaiting::Pivot);
    case BandAction::CompareWith:
        return awaitOnBoard(Awaiting::SecondBand);
    }
}

bool PinboardPanel::canPasteBand() const
{
    return editingBands() && m_editTool.canPaste();
}

// Form2 may be null; openOwnTask and saveOwnTask then do nothing.
bool PinboardPanel::hasOwnTasks() const
{
    return Form2 != nullptr;
}

void PinboardPanel::openOwnTask()
{
    if (Form2)
        Form2->Button2Click();
}

void PinboardPanel::saveOwnTask()
{
    if (Form2)
        Form2->Button1Click();
}

// The receiver is the context of each connection and the watcher's parent, so no callback runs
// after it is destroyed.
void PinboardPanel::watchChanges(QObject* receiver, std::function<void()> languageChanged,
                                 std::function<void()> statesChanged)
{
    // Each button reports going on and going off, so one change from German to English can call
    // languageChanged twice; it must bear repeated calls.
    for (QRadioButton* language : {RadioButton1, RadioButton2})
        connect(language, &QRadioButton::toggled, receiver, languageChanged);
    // Going from one menu language to another toggles neither radio button, so this signal is
    // needed; it comes after the new texts are shown.
    connect(this, &PinboardPanel::otherLanguageApplied, receiver, languageChanged);
    connect(&m_history, &BoardHistory::changed, receiver, statesChanged);
    connect(EditBandsBox, &QCheckBox::toggled, receiver, statesChanged);
    // One watcher serves all six controls. Button3 and Button12 are both among them because the
    // Clear entry changes between them.
    auto* watcher = new StateWatcher(receiver, statesChanged);
    for (QWidget* watched :
         {static_cast<QWidget*>(Button3), static_cast<QWidget*>(Button12),
          static_cast<QWidget*>(Button24), static_cast<QWidget*>(RemoveBandButton),
          static_cast<QWidget*>(MeasureBandButton), static_cast<QWidget*>(FillBandButton)})
        watched->installEventFilter(watcher);
}
