#include "app/pinboard_panel.h"

#include "model/board/pin_grid.h"
#include "model/measure/band_geometry.h"
#include "model/measure/share_picture.h"
#include "model/sheet/protocol_sheet.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QRadioButton>

#include <cmath>

// Working with bands beyond the window's own presses: stretching a band by
// dragging, picking a band to move a corner, fill, measure or remove it, and
// the many-step history. A press and release without a drag does exactly
// what it always did.

namespace {
// How near a corner or line a press must be to pick it, in board pixels.
constexpr double kPickCorner = 16;
constexpr double kPickLine = 6;
} // namespace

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
    static const Texts kGerman{
        "Bänder bearbeiten",          "messen",         "füllen", "entfernen",
        "Nagel: Spalte %1, Reihe %2", "Nagel %1 von %2"};
    static const Texts kEnglish{
        "edit bands", "measure", "fill", "remove", "Pin: column %1, row %2", "Pin %1 of %2"};
    const Texts& texts = language == Language::German ? kGerman : kEnglish;
    EditBandsBox->setText(QString::fromUtf8(texts.edit));
    MeasureBandButton->setText(QString::fromUtf8(texts.measure));
    FillBandButton->setText(QString::fromUtf8(texts.fill));
    RemoveBandButton->setText(QString::fromUtf8(texts.remove));
    const QString pin = QString::fromUtf8(texts.pin);
    const QString pinOf = QString::fromUtf8(texts.pinOf);
    // On square boards a pin is read out by its column and row; on the others
    // by its place among the pins.
    Image1->setPinName([this, pin, pinOf](int column, int row, int index, int count) {
        return boardKind().shape() == BoardKind::Shape::Square ? pin.arg(column).arg(row)
                                                               : pinOf.arg(index).arg(count);
    });
}

bool PinboardPanel::editingBands() const
{
    return EditBandsBox && EditBandsBox->isChecked();
}

void PinboardPanel::Image1Press(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y)
{
    if (editingBands()) {
        Image1EditPress(button, X, Y);
        return;
    }
    Image1MouseDown(button, shift, X, Y);
    // A drag from here may stretch the band to another pin.
    m_bands.drag = BandTools::Drag::None;
    if (button == Qt::LeftButton && state.ClickCount >= 1 && !Image1->pressedByKey()) {
        m_bands.drag = BandTools::Drag::Pending;
        m_bands.pressedAt = QPoint(X, Y);
        m_bands.pointer = QPoint(X, Y);
    }
}

void PinboardPanel::Image1MouseMove(Qt::MouseButtons buttons, int X, int Y)
{
    if (!(buttons & Qt::LeftButton))
        return;
    const QPoint at(X, Y);
    switch (m_bands.drag) {
    case BandTools::Drag::None:
        return;
    case BandTools::Drag::Pending:
        if ((at - m_bands.pressedAt).manhattanLength() < QApplication::startDragDistance())
            return;
        m_bands.drag = BandTools::Drag::Stretch;
        break;
    case BandTools::Drag::Stretch:
    case BandTools::Drag::Corner:
        break;
    }
    m_bands.pointer = at;
    Image1->update();
}

void PinboardPanel::Image1Release(Qt::MouseButton button, int X, int Y)
{
    if (editingBands()) {
        Image1EditRelease(button, X, Y);
        return;
    }
    const bool stretched = m_bands.drag == BandTools::Drag::Stretch && button == Qt::LeftButton;
    m_bands.drag = BandTools::Drag::None;
    Image1->update();
    if (!stretched)
        return;
    // Released over another pin (or, drawing freely, anywhere else on the
    // board), the gesture goes on as a second press there.
    QPoint target(X, Y);
    if (RadioButton3->isChecked()) {
        const auto pin = m_kind->snap(target);
        if (!pin || *pin == canvas().penPosition())
            return;
        target = *pin;
    } else if (!RadioButton4->isChecked() || !Image1->rect().contains(target)) {
        return;
    }
    Image1MouseDown(Qt::LeftButton, Qt::NoModifier, target.x(), target.y());
    Image1Click();
    Image1MouseUp();
}

void PinboardPanel::Image1EditPress(Qt::MouseButton button, int X, int Y)
{
    if (button != Qt::LeftButton)
        return;
    const QPoint at(X, Y);
    const BoardDocument& document = canvas().document();
    // A corner carried from the keyboard is put down on the pin pressed.
    if (m_bands.drag == BandTools::Drag::Corner && Image1->pressedByKey()) {
        m_bands.pointer = at;
        dropCorner();
        return;
    }
    m_bands.drag = BandTools::Drag::None;
    if (const auto corner = BandGeometry::vertexNear(document, at, kPickCorner)) {
        selectBand(corner->band);
        m_bands.drag = BandTools::Drag::Corner;
        m_bands.vertex = corner->vertex;
        m_bands.pressedAt = at;
        m_bands.pointer = at;
        m_bands.byKey = Image1->pressedByKey();
        return;
    }
    const auto line = BandGeometry::segmentNear(document, at, kPickLine);
    selectBand(line ? line->band : 0);
}

void PinboardPanel::Image1EditRelease(Qt::MouseButton button, int X, int Y)
{
    if (button != Qt::LeftButton || m_bands.drag != BandTools::Drag::Corner || m_bands.byKey)
        return;
    m_bands.pointer = QPoint(X, Y);
    dropCorner();
}

void PinboardPanel::Image1CursorMoved(int X, int Y)
{
    if (m_bands.drag == BandTools::Drag::Corner && m_bands.byKey) {
        m_bands.pointer = QPoint(X, Y);
        Image1->update();
    }
}

// Where a dragged corner lands: on the nearest pin for a snapped band, where
// it is let go for a free one. Nowhere, when let go off the board or back
// where it was.
std::optional<QPoint> PinboardPanel::cornerTarget() const
{
    const auto band = canvas().document().band(m_bands.selected);
    if (!band || m_bands.vertex >= int(band->vertices.size()))
        return std::nullopt;
    std::optional<QPoint> target = m_bands.pointer;
    if (band->snapped)
        target = m_kind->snap(m_bands.pointer);
    else if (!Image1->rect().contains(m_bands.pointer))
        target.reset();
    if (target && *target == band->vertices[size_t(m_bands.vertex)])
        target.reset();
    return target;
}

void PinboardPanel::dropCorner()
{
    const std::optional<QPoint> target = cornerTarget();
    m_bands.drag = BandTools::Drag::None;
    Image1->update();
    if (!target)
        return;
    showDocument(canvas().document().withVertexMoved(m_bands.selected, m_bands.vertex, *target));
}

void PinboardPanel::selectBand(int band)
{
    m_bands.selected = band;
    const bool any = band != 0 && canvas().document().band(band).has_value();
    if (!any)
        m_bands.selected = 0;
    MeasureBandButton->setEnabled(any);
    FillBandButton->setEnabled(any);
    RemoveBandButton->setEnabled(any);
    Image1->update();
}

int PinboardPanel::selectedBand() const
{
    return m_bands.selected;
}

void PinboardPanel::EditBandsBoxClick()
{
    // Whatever was being drawn ends; picking starts with nothing picked.
    endBand();
    m_bands.drag = BandTools::Drag::None;
    selectBand(0);
}

void PinboardPanel::MeasureBandClick()
{
    const auto band = canvas().document().band(m_bands.selected);
    if (!band)
        return;
    const QString text = BandGeometry::report(*band, *m_kind, language());
    if (band->snapped && BandGeometry::isClosed(*band))
        m_services.messages->messageWithPicture(text, sharePicture(BandGeometry::polygon(*band)));
    else
        m_services.messages->message(text);
}

void PinboardPanel::FillBandClick()
{
    const auto band = canvas().document().band(m_bands.selected);
    if (!band)
        return;
    if (!BandGeometry::isClosed(*band)) {
        m_services.messages->message(
            language() == Language::German
                ? QString::fromUtf8("Nur ein geschlossenes Band kann gefüllt werden.")
                : QStringLiteral("Only a closed band can be filled."));
        return;
    }
    showDocument(canvas().document().withFill(
        band->id, band->filled ? std::nullopt : std::optional<QRgb>(band->colour)));
}

void PinboardPanel::RemoveBandClick()
{
    const auto band = canvas().document().band(m_bands.selected);
    if (!band)
        return;
    showDocument(canvas().document().withoutBand(band->id));
    selectBand(0);
}

void PinboardPanel::chooseBoard(const BoardKind& kind)
{
    if (&kind == m_kind)
        return;
    adoptBoardKind(kind);
    endBand();
    m_bands.drag = BandTools::Drag::None;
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
    const auto area = m_kind->area(corners);
    const auto fraction = area ? m_kind->fraction(*area) : std::nullopt;
    const SharePicture::Whole whole = m_kind->shape() == BoardKind::Shape::Circle
                                          ? SharePicture::Whole::Circle
                                          : SharePicture::Whole::Bar;
    if (fraction)
        return SharePicture::draw(fraction->numerator, fraction->denominator, whole);
    // A share that is no fraction of whole parts: drawn as it is near enough.
    const double value = area ? area->value() / double(m_kind->wholeArea()) : 0;
    return SharePicture::draw(std::llround(value * 1000), 1000, whole);
}

void PinboardPanel::showDocument(const BoardDocument& document)
{
    canvas().show(document);
}

void PinboardPanel::paintBandOverlay(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    const BoardDocument& document = canvas().document();
    if (m_bands.drag == BandTools::Drag::Stretch) {
        painter.setPen(Canvas::linePen(canvas().penColor(), canvas().penWidth()));
        painter.drawLine(canvas().penPosition(), m_bands.pointer);
    }
    const auto band = document.band(m_bands.selected);
    if (!band)
        return;
    std::vector<QPoint> corners = band->vertices;
    if (m_bands.drag == BandTools::Drag::Corner && m_bands.vertex < int(corners.size())) {
        // The band's lines follow the corner live, as they will be drawn.
        const QPoint to = cornerTarget().value_or(m_bands.pointer);
        const bool closed = BandGeometry::isClosed(*band);
        const int last = int(corners.size()) - 1;
        for (int i = 0; i <= last; ++i)
            if (i == m_bands.vertex || (closed && (m_bands.vertex == 0 || m_bands.vertex == last) &&
                                        (i == 0 || i == last)))
                corners[size_t(i)] = to;
        painter.setPen(Canvas::linePen(QColor::fromRgb(band->colour), band->width));
        for (size_t i = 1; i < corners.size(); ++i)
            painter.drawLine(corners[i - 1], corners[i]);
    }
    // The picked band: its lines traced and its corners marked, in colours
    // that show on wood and on every band colour.
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen trace(Qt::white, 2, Qt::DashLine);
    painter.setPen(trace);
    for (size_t i = 1; i < corners.size(); ++i)
        painter.drawLine(corners[i - 1], corners[i]);
    for (const QPoint& corner : corners) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(corner), 7, 7);
    }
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
    if (!m_bands.historyReady || m_bands.holdingHighlight ||
        m_bands.drag == BandTools::Drag::Pending || m_bands.drag == BandTools::Drag::Stretch)
        return;
    if (canvas().document().sameAs(m_bands.lastMoment->document))
        return;
    const BoardHistory::Moment now = currentMoment();
    m_history.record(QString(), m_bands.lastMoment, now);
    m_bands.lastMoment = now;
    // A band that is gone cannot stay picked.
    if (m_bands.selected && !now->document.band(m_bands.selected))
        selectBand(0);
}

void PinboardPanel::showMoment(const BoardHistory::Moment& moment)
{
    endBand();
    m_bands.drag = BandTools::Drag::None;
    const BoardKind* const kind = m_kind;
    if (moment->kind != m_kind)
        adoptBoardKind(*moment->kind);
    showDocument(moment->document);
    state.TaskCode = moment->taskCode;
    m_bands.lastMoment = moment;
    if (m_bands.selected && !moment->document.band(m_bands.selected))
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
