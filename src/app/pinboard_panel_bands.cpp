// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/board/pin_grid.h"
#include "model/measure/band_geometry.h"
#include "model/measure/share_picture.h"
#include "model/sheet/protocol_sheet.h"
#include "model/texts/catalogue.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>

#include <cmath>
#include <utility>

// The board's tools in the window: drawing bands (app/tools/band_draw_tool)
// and working with them (app/tools/band_edit_tool), what they ask of the
// window, and the many-step history with its named steps. A press and
// release without a drag does exactly what it always did.

void PinboardPanel::applyBandTexts(Language language)
{
    struct Texts {
        const char* edit;
        const char* measure;
        const char* fill;
        const char* remove;
        const char* pin;
        const char* pinOf;
    };
    // In German; context "Bands".
    static const Texts kTexts{QT_TRANSLATE_NOOP("Bands", "Bänder bearbeiten"),
                              QT_TRANSLATE_NOOP("Bands", "messen"),
                              QT_TRANSLATE_NOOP("Bands", "füllen"),
                              QT_TRANSLATE_NOOP("Bands", "entfernen"),
                              QT_TRANSLATE_NOOP("Bands", "Nagel: Spalte %1, Reihe %2"),
                              QT_TRANSLATE_NOOP("Bands", "Nagel %1 von %2")};
    const ::Texts in = textsIn(language);
    const auto text = [&in](const char* source) { return in.translate("Bands", source); };
    EditBandsBox->setText(text(kTexts.edit));
    MeasureBandButton->setText(text(kTexts.measure));
    FillBandButton->setText(text(kTexts.fill));
    RemoveBandButton->setText(text(kTexts.remove));
    const QString pin = text(kTexts.pin);
    const QString pinOf = text(kTexts.pinOf);
    // On square boards a pin is read out by its column and row; on the others
    // by its place among the pins.
    Image1->setPinName([this, in, pin, pinOf](int column, int row, int index, int count) {
        return boardKind().shape() == BoardKind::Shape::Square
                   ? pin.arg(in.number(column), in.number(row))
                   : pinOf.arg(in.number(index), in.number(count));
    });
}

bool PinboardPanel::editingBands() const
{
    return EditBandsBox && EditBandsBox->isChecked();
}

void PinboardPanel::Image1Press(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y)
{
    if (editingBands()) {
        // With Ctrl a second band is picked beside the first, to compare.
        // With Shift the pin the picked band turns and mirrors around.
        // The menu's entries wait for the next press to say the same.
        const Awaiting awaited = button == Qt::LeftButton ? m_awaiting : Awaiting::Nothing;
        if (awaited != Awaiting::Nothing)
            awaitOnBoard(Awaiting::Nothing);
        if (button == Qt::LeftButton &&
            (awaited == Awaiting::SecondBand || (shift & Qt::ControlModifier)))
            m_editTool.compareWith(QPoint(X, Y));
        else if (button == Qt::LeftButton &&
                 (awaited == Awaiting::Pivot || (shift & Qt::ShiftModifier)))
            m_editTool.choosePivot(QPoint(X, Y));
        else
            Image1EditPress(button, X, Y);
        return;
    }
    Image1MouseDown(button, shift, X, Y);
    m_drawTool.press(button, QPoint(X, Y));
}

void PinboardPanel::Image1MouseMove(Qt::MouseButtons buttons, int X, int Y)
{
    if (!(buttons & Qt::LeftButton))
        return;
    if (editingBands())
        m_editTool.move(QPoint(X, Y));
    else
        m_drawTool.move(QPoint(X, Y));
}

void PinboardPanel::Image1Release(Qt::MouseButton button, int X, int Y)
{
    if (editingBands()) {
        Image1EditRelease(button, X, Y);
        return;
    }
    m_drawTool.release(button, QPoint(X, Y));
}

void PinboardPanel::Image1EditPress(Qt::MouseButton button, int X, int Y)
{
    m_editTool.press(button, QPoint(X, Y));
}

void PinboardPanel::Image1EditRelease(Qt::MouseButton button, int X, int Y)
{
    m_editTool.release(button, QPoint(X, Y));
}

void PinboardPanel::Image1CursorMoved(int X, int Y)
{
    m_editTool.cursorMoved(QPoint(X, Y));
}

void PinboardPanel::selectBand(int band)
{
    m_editTool.pick(band);
}

int PinboardPanel::selectedBand() const
{
    return m_editTool.picked();
}

void PinboardPanel::EditBandsBoxClick()
{
    // Whatever was being drawn ends; picking starts with nothing picked.
    awaitOnBoard(Awaiting::Nothing);
    endBand();
    cancelTools();
    selectBand(0);
}

void PinboardPanel::awaitOnBoard(Awaiting what)
{
    const bool before = m_awaiting != Awaiting::Nothing;
    m_awaiting = editingBands() ? what : Awaiting::Nothing;
    const bool now = m_awaiting != Awaiting::Nothing;
    // Esc is the window's own only while something is awaited.
    if (!m_stopAwaiting) {
        m_stopAwaiting = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        connect(m_stopAwaiting, &QShortcut::activated, this,
                [this] { awaitOnBoard(Awaiting::Nothing); });
    }
    m_stopAwaiting->setEnabled(now);
    if (now != before)
        Image1->setCursor(now ? Qt::CrossCursor : Qt::ArrowCursor);
}

void PinboardPanel::MeasureBandClick()
{
    m_editTool.measure();
}

void PinboardPanel::FillBandClick()
{
    m_editTool.fill();
}

void PinboardPanel::RemoveBandClick()
{
    m_editTool.remove();
}

void PinboardPanel::cancelTools()
{
    m_drawTool.cancel();
    m_editTool.cancel();
}

// What the tools ask of the window.
QRect PinboardPanel::boardArea() const
{
    return Image1->boardRect();
}

bool PinboardPanel::pressedByKey() const
{
    return Image1->pressedByKey();
}

bool PinboardPanel::drawsOnPins() const
{
    return RadioButton3->isChecked();
}

bool PinboardPanel::drawsFreely() const
{
    return RadioButton4->isChecked();
}

bool PinboardPanel::bandStarted() const
{
    return state.ClickCount >= 1;
}

void PinboardPanel::pressBoardAt(QPoint at)
{
    Image1MouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    Image1Click();
    Image1MouseUp();
}

void PinboardPanel::overlayChanged()
{
    Image1->overlayChanged();
}

void PinboardPanel::nameStep(const char* name)
{
    m_stepName = QString::fromLatin1(name);
}

void PinboardPanel::pickChanged(bool any)
{
    MeasureBandButton->setEnabled(any);
    FillBandButton->setEnabled(any);
    RemoveBandButton->setEnabled(any);
}

void PinboardPanel::message(const QString& text)
{
    m_services.messages->message(text);
}

void PinboardPanel::messageWithDetails(const QString& text, const QImage& picture,
                                       const QString& details)
{
    m_services.messages->messageWithDetails(text, picture, details);
}

void PinboardPanel::messageWithPicture(const QString& text, const QImage& picture)
{
    m_services.messages->messageWithPicture(text, picture);
}

void PinboardPanel::chooseBoard(const BoardKind& kind)
{
    if (&kind == m_kind)
        return;
    adoptBoardKind(kind);
    endBand();
    cancelTools();
    state.TaskCode = 0;
    ResetBoard();
    BoardKind::store(kind);
}

void PinboardPanel::storeBoardKind(const BoardKind* before) const
{
    if (m_kind != before)
        BoardKind::store(*m_kind);
}

void PinboardPanel::adoptBoardKind(const BoardKind& kind)
{
    m_kind = &kind;
    ProtocolSheet::setBoard(kind);
    selectBand(0);
    Image1->setPins(kind.pins());
}

QImage PinboardPanel::sharePicture(const std::vector<QPoint>& corners) const
{
    // "messen" and "wie groß?" show a share by the board's one rule.
    const auto area = m_kind->area(corners);
    return SharePicture::draw(*m_kind, area.value_or(BoardKind::Area{}));
}

void PinboardPanel::showDocument(const BoardDocument& document)
{
    canvas().show(document);
}

void PinboardPanel::paintBandOverlay(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    m_drawTool.paint(painter);
    m_editTool.paint(painter);
}

BoardHistory::Moment PinboardPanel::currentMoment() const
{
    return std::make_shared<const BoardMoment>(
        BoardMoment{canvas().document(), state.TaskCode, m_kind});
}

void PinboardPanel::recordStep()
{
    // The highlight is shown only while its button is held down; a press on
    // the board and its release, stretched or not, are one step.
    if (!m_bands.historyReady || m_bands.holdingHighlight || m_drawTool.gestureInProgress())
        return;
    // The step is named by the tool whose gesture made it, if one did.
    const QString name = std::exchange(m_stepName, QString());
    if (canvas().document().sameAs(m_bands.lastMoment->document))
        return;
    const BoardHistory::Moment now = currentMoment();
    m_history.record(name, m_bands.lastMoment, now);
    m_bands.lastMoment = now;
    // A band that is gone cannot stay picked.
    if (selectedBand() && !now->document.band(selectedBand()))
        selectBand(0);
}

void PinboardPanel::showMoment(const BoardHistory::Moment& moment)
{
    endBand();
    cancelTools();
    const BoardKind* const kind = m_kind;
    if (moment->kind != m_kind)
        adoptBoardKind(*moment->kind);
    showDocument(moment->document);
    state.TaskCode = moment->taskCode;
    m_bands.lastMoment = moment;
    if (selectedBand() && !moment->document.band(selectedBand()))
        selectBand(0);
    storeBoardKind(kind);
}

void PinboardPanel::UndoStep()
{
    if (m_history.canUndo())
        m_history.undo();
}

void PinboardPanel::RedoStep()
{
    if (m_history.canRedo())
        m_history.redo();
}
