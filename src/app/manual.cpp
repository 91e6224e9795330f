// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/manual.h"

#include "model/board/board.h"
#include "model/board/board_kind.h"
#include "model/board/pictures.h"
#include "model/board/pin_grid.h"
#include "model/measure/band_geometry.h"
#include "model/measure/shape_marks.h"
#include "model/sheet/protocol_sheet.h"
#include "model/texts/catalogue.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <initializer_list>

namespace {
// Builds the manual's dialog and paints its pictures. illustration() draws bands on a Board of its
// own, copies that board's bitmap, paints pointers, captions and marks over the copy and scales it
// down. The contents list, the two page buttons and applyTexts() all lead to showPage(), which
// sets m_page first and then brings the list, title, text, picture and buttons into line with it.
// Titles and texts are worked out from m_page and m_language when asked for, so both must be set
// before anything is refreshed.
constexpr int kPictureSize = 300;
// Bands as wide as the window's widest, so that they show at half size.
constexpr int kWidth = 9;

// Takes column and row as one QPoint, so that a band can be written as a list of pairs: {1, 3} is
// column 1, row 3, counted from 0.
QPoint pin(QPoint columnRow)
{
    return PinGrid::pin(columnRow.x(), columnRow.y());
}

// A snapped band through pins given by column and row, drawn as the window
// draws it.
int drawBand(Board& board, const QColor& colour, int width, std::initializer_list<QPoint> pins)
{
    board.beginBand(true);
    board.setPenColor(colour);
    board.setPenWidth(width);
    // The first pin is read unchecked, so the list must hold at least one.
    board.moveTo(pin(*pins.begin()));
    // A band closes only when its list ends on the pin it began with: {1, 1}, {3, 1}, {1, 3}, {1,
    // 1} makes three sides.
    for (auto at = pins.begin() + 1; at != pins.end(); ++at)
        board.lineTo(pin(*at));
    // The number by which illustration() finds the band again in the board's document.
    return board.document().lastBand();
}

// The marks the window puts on a picked band: its lines traced, its corners
// ringed.
void markPicked(QPainter& painter, const BoardDocument::Band& band)
{
    painter.setPen(QPen(Qt::white, 2, Qt::DashLine));
    for (size_t i = 1; i < band.vertices.size(); ++i)
        painter.drawLine(band.vertices[i - 1], band.vertices[i]);
    // The rings come after the lines, so that their white filling covers the line ends.
    for (const QPoint& corner : band.vertices) {
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(corner), 7, 7);
    }
}

// A mouse pointer with its tip at `tip`.
void drawPointer(QPainter& painter, QPointF tip)
{
    // Twice a pointer's size: the picture is shown at half the board's.
    QPainterPath arrow;
    arrow.moveTo(tip);
    // Offsets from the tip, doubled below: the first corner lies 68 pixels straight under it.
    for (QPointF corner : {QPointF(0, 34), QPointF(9, 26), QPointF(16, 40), QPointF(22, 37),
                           QPointF(15, 24), QPointF(26, 24)})
        arrow.lineTo(tip + 2 * corner);
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 4));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
}

// A caption in a box at the foot of the picture.
void drawCaption(QPainter& painter, const QRect& area, const QString& text)
{
    QFont font = painter.font();
    font.setPixelSize(30);
    font.setBold(true);
    painter.setFont(font);
    // Placed from the bottom edge: in an area 600 high, bottom() is 599, so the box starts at 489
    // and is 90 high.
    const QRect box(area.left() + 20, area.bottom() - 110, area.width() - 40, 90);
    painter.setPen(QPen(Qt::black, 2));
    // Not quite opaque, so the board still shows faintly through the box.
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(box, 10, 10);
    painter.drawText(box.adjusted(12, 6, -12, -6), Qt::AlignCenter | Qt::TextWordWrap, text);
}

void drawArrow(QPainter& painter, QPointF from, QPointF to, const QColor& colour)
{
    painter.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    // Runs backwards, from the tip to the tail, so that both strokes of the head start at the tip.
    // For an arrow pointing right its angle is 180 degrees, and the strokes lie at 210 and 150.
    const QLineF line(to, from);
    for (double turn : {30.0, -30.0}) {
        QLineF head = line;
        head.setLength(26);
        head.setAngle(line.angle() + turn);
        painter.drawLine(head);
    }
}
} // namespace

QImage ManualDialog::illustration(ManualPage::Picture picture, Language language)
{
    const Texts texts = textsIn(language);
    using Picture = ManualPage::Picture;
    // Needs no board, so it returns before one is made; its cases in the switches below do
    // nothing.
    if (picture == Picture::Printing) {
        // The sheet itself, as it is printed.
        return ProtocolSheet::picture(1.6).scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio,
                                                  Qt::SmoothTransformation);
    }
    Board board;
    board.setBitmap(Pictures::board());
    // Stays 0 where no band is marked or measured later, as for OwnTasks.
    int band = 0;
    // This switch changes the board itself; the one further down paints only over a copy of its
    // bitmap.
    switch (picture) {
    case Picture::Drawing:
        band = drawBand(board, Qt::blue, kWidth, {{1, 1}, {3, 1}, {1, 3}, {1, 1}});
        break;
    case Picture::Stretching:
        // Only the finished side; the second switch adds the one still being stretched, from {1,
        // 1}.
        band = drawBand(board, Qt::red, kWidth, {{1, 3}, {1, 1}});
        break;
    case Picture::Measuring:
        band = drawBand(board, QColor(0, 128, 0), kWidth, {{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
        break;
    case Picture::Tasks:
        drawBand(board, Qt::yellow, kWidth, {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}});
        band = drawBand(board, Qt::blue, kWidth, {{2, 2}, {4, 2}, {4, 3}, {2, 3}, {2, 2}});
        break;
    case Picture::EditingBands:
        band = drawBand(board, Qt::blue, kWidth, {{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}});
        // `band` is looked up again in the document shown here, so the filled document must still
        // hold it under that number.
        board.show(board.document().withFill(band, QColor(Qt::blue).rgb()));
        break;
    case Picture::Undo:
        drawBand(board, Qt::blue, kWidth, {{0, 3}, {2, 1}, {4, 3}});
        // Drawn last and kept in `band`, so this is the band shown as picked, not the blue one.
        band = drawBand(board, Qt::red, kWidth, {{1, 1}, {3, 1}});
        break;
    case Picture::OwnTasks:
        drawBand(board, QColor(163, 73, 164), kWidth, {{1, 1}, {3, 1}, {3, 3}, {1, 1}});
        // Written into the board's own bitmap, so it has to happen before that bitmap is copied
        // below.
        board.paint([&texts](QPainter& painter) {
            QFont font = painter.font();
            font.setPixelSize(28);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRect(40, 440, 520, 120), Qt::AlignCenter | Qt::TextWordWrap,
                             texts.translate("Manual", "Mach das Dreieck doppelt so groß!"));
        });
        break;
    case Picture::Printing:
        break;
    }

    // A format with alpha that QPainter can draw on, whatever format the board's bitmap has.
    QImage image = board.bitmap().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Empty when the document has no such band; the cases that use it check first and then leave
    // their marks out.
    const std::optional<BoardDocument::Band> drawn = board.document().band(band);
    switch (picture) {
    case Picture::Drawing:
        drawPointer(painter, pin({1, 3}));
        break;
    case Picture::Stretching: {
        // The line follows the pointer from the pressed pin until it is let go.
        const QPointF pointer(430, 170);
        painter.setPen(QPen(Qt::red, kWidth, Qt::DashLine));
        painter.drawLine(pin({1, 1}), pointer);
        drawPointer(painter, pointer);
        break;
    }
    case Picture::Measuring:
        // Measured from the band itself, so the caption follows when the pins above are changed.
        // The square here is two pin steps on a side.
        if (drawn)
            drawCaption(painter, image.rect(),
                        BandGeometry::report(*drawn, language, PinGrid::kStep, 16));
        break;
    case Picture::Tasks:
        drawCaption(painter, image.rect(), texts.translate("Captions", "stimmt es?"));
        break;
    case Picture::EditingBands:
        if (drawn) {
            markPicked(painter, *drawn);
            ShapeMarks::paint(painter, ShapeMarks::of(BoardKind::standard(), drawn->vertices));
        }
        // Stops 12 pixels short of the pin, where the pointer's tip is drawn next.
        drawArrow(painter, pin({3, 3}), pin({4, 3}) - QPoint(12, 0), Qt::white);
        drawPointer(painter, pin({4, 3}));
        break;
    case Picture::Undo:
        if (drawn)
            markPicked(painter, *drawn);
        drawCaption(painter, image.rect(), texts.translate("Manual", "Strg+Z  ↶     ↷  Strg+Y"));
        break;
    case Picture::OwnTasks:
    case Picture::Printing:
        break;
    }
    // Painting must be finished before the image is read for scaling.
    painter.end();
    return image.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Makes the widgets, lays them out, connects them and only then calls applyTexts(), which touches
// every one of them. The dialog is their parent and deletes them.
ManualDialog::ManualDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ManualDialog"));
    contents = new QListWidget(this);
    contents->setObjectName(QStringLiteral("contents"));
    contents->setFixedWidth(200);
    titleLabel = new QLabel(this);
    QFont titleFont = titleLabel->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    titleLabel->setFont(titleFont);
    pictureLabel = new QLabel(this);
    // As large as any illustration can be, so that turning pages does not shift the layout.
    pictureLabel->setFixedSize(kPictureSize, kPictureSize);
    pictureLabel->setAlignment(Qt::AlignCenter);
    textLabel = new QLabel(this);
    textLabel->setWordWrap(true);
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setMinimumWidth(260);
    pageLabel = new QLabel(this);
    backButton = new QPushButton(this);
    nextButton = new QPushButton(this);
    closeButton = new QPushButton(this);
    // Push buttons in a QDialog are auto-default otherwise, and Enter would press one of them.
    for (QPushButton* button : {backButton, nextButton, closeButton})
        button->setAutoDefault(false);

    auto* page = new QHBoxLayout;
    page->addWidget(pictureLabel, 0, Qt::AlignTop);
    page->addWidget(textLabel, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(titleLabel);
    right->addLayout(page, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pageLabel);
    buttons->addStretch(1);
    buttons->addWidget(backButton);
    buttons->addWidget(nextButton);
    buttons->addWidget(closeButton);
    right->addLayout(buttons);
    auto* whole = new QHBoxLayout(this);
    whole->addWidget(contents);
    whole->addLayout(right, 1);
    resize(860, 420);

    // Row -1 means that no entry is current, and the page already shown needs no new picture.
    connect(contents, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != m_page)
            showPage(row);
    });
    // Neither button checks the range: showPage() clamps it.
    connect(backButton, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(nextButton, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    applyTexts();
}

int ManualDialog::pageCount() const
{
    return int(manualPages().size());
}

void ManualDialog::setLanguage(Language language)
{
    // Skips painting the picture again when nothing changes. The constructor has already filled
    // the list in German, so asking for German first does nothing.
    if (language == m_language && contents->count() == pageCount())
        return;
    m_language = language;
    applyTexts();
}

QString ManualDialog::pageTitle() const
{
    // Unchecked index: it relies on showPage() keeping m_page in range and on there being at least
    // one page.
    const ManualPage& page = manualPages()[size_t(m_page)];
    return manualText(page, m_language).section(QLatin1Char('\n'), 0, 0);
}

QString ManualDialog::pageText() const
{
    const ManualPage& page = manualPages()[size_t(m_page)];
    // Everything after the first blank line, later blank lines included: "T\n\nA\n\nB" gives
    // "A\n\nB". Without a blank line the result is empty.
    return manualText(page, m_language).section(QStringLiteral("\n\n"), 1);
}

void ManualDialog::applyTexts()
{
    setWindowTitle(menuText("manualTitle", m_language));
    backButton->setText(menuText("manualBack", m_language));
    nextButton->setText(menuText("manualNext", m_language));
    closeButton->setText(menuText("manualClose", m_language));
    // Clearing and refilling can change the current row, which must not turn the page meanwhile.
    const QSignalBlocker quiet(contents);
    contents->clear();
    for (const ManualPage& page : manualPages())
        contents->addItem(manualText(page, m_language).section(QLatin1Char('\n'), 0, 0));
    // Clearing lost the current row; this selects it again and redoes text and picture in the new
    // language.
    showPage(m_page);
}

void ManualDialog::showPage(int page)
{
    // With 8 pages, 8 becomes 7 and -1 becomes 0. There must be at least one page, as std::clamp
    // needs its upper bound not below the lower.
    m_page = std::clamp(page, 0, pageCount() - 1);
    {
        // Called from applyTexts(), the signals are already blocked; this blocker then leaves them
        // blocked when it ends.
        const QSignalBlocker quiet(contents);
        contents->setCurrentRow(m_page);
    }
    titleLabel->setText(pageTitle());
    textLabel->setText(pageText());
    // Kept as an image beside the pixmap, for picture() to hand out.
    m_picture = illustration(manualPages()[size_t(m_page)].picture, m_language);
    pictureLabel->setPixmap(QPixmap::fromImage(m_picture));
    const Texts texts = textsIn(m_language);
    // Pages count from 0 inside and from 1 for the reader.
    pageLabel->setText(menuText("manualPage", m_language)
                           .arg(texts.number(m_page + 1), texts.number(pageCount())));
    // On the first page only "next" can be used, on the last only "back"; with a single page,
    // neither.
    backButton->setEnabled(m_page > 0);
    nextButton->setEnabled(m_page < pageCount() - 1);
}
