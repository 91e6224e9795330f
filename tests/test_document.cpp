// SPDX-License-Identifier: GPL-3.0-or-later
// The board document, its history and the band geometry, without a window:
// replaying the operations gives the drawn pixels, copies share and stay
// apart, the history walks back and forth, and the geometry of bands on
// the pins comes out as worked by hand.
#include "model/board/board.h"
#include "model/board/board_document.h"
#include "model/board/board_history.h"
#include "model/board/pictures.h"
#include "model/board/pin_grid.h"
#include "model/image/canvas.h"
#include "model/image/picture_pool.h"
#include "model/measure/band_geometry.h"

#include <QGuiApplication>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <thread>

namespace {
using Points = std::vector<QPoint>;
// Pin distance in pixels, handed to BandGeometry as the length of one unit. Free bands are given
// in raw pixels, and their expected values are worked with 129 pixels to a unit.
constexpr int kUnit = PinGrid::kStep;
constexpr auto kBand = BoardDocument::Segment::Kind::Band;

// Column first, then row: pin(3, 0) lies three units along the row of pin(0, 0).
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// Draws a band on the canvas and records it, as the board does at presses.
void drawBand(Canvas& canvas, BoardDocument& document, const Points& pins, QRgb colour, int width,
              bool snapped = true)
{
    // One id for all the lines, since the document gathers a band by the id of its segments.
    const int band = document.newBand();
    canvas.setPenColor(QColor::fromRgb(colour));
    canvas.setPenWidth(width);
    canvas.moveTo(pins.front());
    QPoint from = pins.front();
    // The loop starts with the front pin itself, so the first segment has no length. This stands
    // for the first press: pins a, b give the segments a-a and a-b, and a single pin gives just
    // a-a.
    for (const QPoint& to : pins) {
        canvas.lineTo(to);
        // Colour and width are the ones set on the canvas above. A test that compares the replay
        // with the canvas depends on both sides getting the same values.
        document.addSegment(
            {BoardDocument::Segment::Kind::Band, band, from, to, colour, width, snapped});
        from = to;
    }
}

// A band made by hand for the geometry functions, outside any document. Id, colour and width keep
// their defaults, so it suits only checks that look at the vertices and at snapped.
BoardDocument::Band band(const Points& vertices, bool snapped = true)
{
    BoardDocument::Band b;
    b.vertices = vertices;
    b.snapped = snapped;
    return b;
}

// Counts pixels whose red, green or blue differ; alpha is masked out. Different sizes give -1,
// which fails both kinds of check made with it, "equals 0" and "greater than 0".
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
    return count;
}
} // namespace

// Lets addColumn and QFETCH carry a list of points through QVariant. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Points)

namespace {
// A document written as presses: "band" begins a band at the next pin,
// "c,r" is a snapped press on that pin (the band's first press a line of
// length zero), "free c,r" a free line, "guide c,r" a guide line,
// "measure" and "reset" what the window does. Returns the band last begun.
int script(BoardDocument& document, const QStringList& steps)
{
    // A fresh document first gets the board as its starting picture, which counts as its first
    // operation.
    if (document.isEmpty())
        document.reset(Pictures::board());
    int band = 0;
    QPoint at;
    bool begins = false;
    for (const QString& step : steps) {
        if (step == QLatin1String("band")) {
            // Takes an id and draws nothing yet; the flag makes the next place the band's first
            // press.
            band = document.newBand();
            begins = true;
            continue;
        }
        // band and at stay as they are, so a place after "measure" goes on with the same band from
        // its last pin.
        if (step == QLatin1String("measure")) {
            document.startRecording();
            continue;
        }
        if (step == QLatin1String("reset")) {
            document.reset(Pictures::board());
            continue;
        }
        // "free 2,2" splits into the word and the place. A plain "2,2" is both the front and the
        // back of the list, so it matches neither word below and stays a snapped band line.
        const QStringList words = step.split(QLatin1Char(' '));
        const QStringList place = words.back().split(QLatin1Char(','));
        const QPoint to = pin(place[0].toInt(), place[1].toInt());
        // The first press starts where it ends. Without this the new band would begin with a line
        // from the last pin of the band before.
        if (begins)
            at = to;
        begins = false;
        // The default case: a snapped band line in blue, 3 wide. The words below change only what
        // differs from it.
        BoardDocument::Segment segment{kBand, band, at, to, qRgb(0, 0, 255), 3, true};
        if (words.front() == QLatin1String("free"))
            segment.snapped = false;
        // A guide line belongs to no band, which band 0 expresses. It still runs from the last
        // place, and the next line would start at its end.
        if (words.front() == QLatin1String("guide")) {
            segment.kind = BoardDocument::Segment::Kind::GuideLine;
            segment.band = 0;
        }
        document.addSegment(segment);
        at = to;
    }
    // The caller can pass this id to recordedPins as the band still in progress.
    return band;
}

using Edit = std::function<BoardDocument(const BoardDocument&)>;

// Reads places written as "column,row": {"0,0", "2,1"} becomes pin(0, 0), pin(2, 1).
Points pins(const QStringList& places)
{
    Points list;
    for (const QString& place : places)
        list.push_back(pin(place.section(QLatin1Char(','), 0, 0).toInt(),
                           place.section(QLatin1Char(','), 1, 1).toInt()));
    return list;
}
} // namespace
// The column type of the canvas drawings below, declared for QVariant for the same reason as
// Points.
Q_DECLARE_METATYPE(std::function<void(Canvas&)>)
Q_DECLARE_METATYPE(Edit)

class DocumentTests : public QObject {
    Q_OBJECT
private slots:
    void linesArePaintedExactlyAsQtStrokesThem();
    void renderGivesTheDrawnBoardPixelForPixel();
    void copiesShareButDoNotSeeEachOthersChanges();
    void resetForgetsWhatCameBefore();
    void bandsCollectTheirSegmentsAcrossOtherOperations();
    void patchCarriesOnlyTheChangedPixels();
    void historyWalksBackAndForth();
    void movingACornerRedrawsTheBandAsIfPressedThere();
    void removingABandLeavesWhatWasUnderIt();
    void fillLiesUnderTheBandsLinesAndShowsTheGrain();
    void renderFromAKeptPictureGivesTheSamePixels();
    // Qt Test calls the slot with _data at the end of its name first, then runs the test of that
    // name once for each row. Renaming one of the pair without the other parts them.
    void drawingNeverChangesAPictureTheCanvasShares_data();
    void drawingNeverChangesAPictureTheCanvasShares();
    void recycledMemoryNeverOverwritesAPictureStillHeld();
    void pooledCopiesKeepEverythingOfThePicture_data();
    void pooledCopiesKeepEverythingOfThePicture();
    void polygonAndClosure_data();
    void polygonAndClosure();
    void perimeterAndArea_data();
    void perimeterAndArea();
    void freeBandHasOnlyARoundedLength();
    void reportForALearner_data();
    void reportForALearner();
    void pickingTheBandUnderAPoint();
    void recordingIsReadFromTheBandLines_data();
    void recordingIsReadFromTheBandLines();
    void recordingFollowsEditsOfItsBands_data();
    void recordingFollowsEditsOfItsBands();
    void aNewBandIsBeyondEveryBandDrawn();
    void keptPicturesStayWithinTheirBudget();
    void aMillionStepsAreBuiltUndoneAndFreed();
    void historyKeepsItsBound_data();
    void historyKeepsItsBound();
};

// Draws 400 random lines twice, by QPainter on one image and by the canvas on a copy of it, and
// compares the two as they pile up.
void DocumentTests::linesArePaintedExactlyAsQtStrokesThem()
{
    // The canvas paints a line from the spans Qt's stroker covers; drawn
    // over and over, and off the bitmap's edge, it must be Qt's own line.
    QRandomGenerator random(20261218);
    // The random coordinates run from -40 to 639, so lines start and end beyond all four edges of
    // this image.
    QImage expected(600, 601, Canvas::kFormat);
    expected.fill(qRgb(200, 180, 140));
    Canvas canvas;
    // The deep copy gives the canvas pixels of its own; nothing the painter does can reach it.
    canvas.setBitmap(expected.copy());
    for (int i = 0; i < 400; ++i) {
        const QPoint from(random.bounded(-40, 640), random.bounded(-40, 640));
        // Every third line ends at most 3 pixels from its start in each direction, which brings in
        // very short lines and some of no length.
        const QPoint to = i % 3 == 0 ? from + QPoint(random.bounded(-3, 4), random.bounded(-3, 4))
                                     : QPoint(random.bounded(-40, 640), random.bounded(-40, 640));
        // Widths run from 1 to 12; each fiftieth line gets 40 more, so 41 to 52.
        const int width = 1 + random.bounded(12) + (i % 50 == 0 ? 40 : 0);
        const QRgb colour = qRgb(random.bounded(256), random.bounded(256), random.bounded(256));
        {
            // The block ends the painter before the image is compared.
            QPainter painter(&expected);
            // The pen the canvas has to match: round caps and joins for wide lines, and for width
            // 1 a cosmetic pen with square caps.
            QPen pen(QColor::fromRgb(colour), width, Qt::SolidLine,
                     width > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
            pen.setCosmetic(width == 1);
            painter.setPen(pen);
            // With a round cap Qt would paint a dot for a line of no length. The canvas is
            // expected to paint nothing there, so the painter is left out.
            if (from != to)
                painter.drawLine(from, to);
        }
        canvas.setPenColor(QColor::fromRgb(colour));
        canvas.setPenWidth(width);
        canvas.moveTo(from);
        canvas.lineTo(to);
        // Again, from the lines already known.
        canvas.moveTo(from);
        // The colours are opaque and the edges not smoothed, so painting the same line twice must
        // leave the same pixels as painting it once.
        canvas.lineTo(to);
        // Comparing after each line would be slow. A difference stays until later lines cover it,
        // so a look at every fortieth step finds most of them near their cause.
        if (i % 40 == 0)
            QCOMPARE(differingPixels(canvas.bitmap(), expected), 0);
    }
    // The last look in the loop is at step 360; this one takes in the lines up to 399.
    QCOMPARE(differingPixels(canvas.bitmap(), expected), 0);
}

// Draws one of each kind of operation on a canvas while recording it, then replays the record.
// Each operation is added in the order it was drawn, because later ones lie over earlier ones.
void DocumentTests::renderGivesTheDrawnBoardPixelForPixel()
{
    // A deep copy taken before any drawing. An image that merely shared the photograph's pixels
    // could not show that they had changed.
    const QImage photograph = Pictures::board().copy();
    Canvas canvas;
    BoardDocument document;
    canvas.setBitmap(Pictures::board());
    document.reset(Pictures::board());

    drawBand(canvas, document, {pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 0)}, qRgb(255, 0, 0), 9);
    // A wide free band and a band of a single press (nothing drawn).
    drawBand(canvas, document, {{17, 400}, {333, 517}, {250, 250}}, qRgb(0, 128, 0), 23, false);
    // One pin gives one segment of no length, which must paint nothing on replay just as it does
    // on the canvas.
    drawBand(canvas, document, {pin(4, 4)}, qRgb(0, 0, 255), 5);

    for (const auto& [from, to] :
         {std::pair{pin(0, 0), pin(0, 4)}, std::pair{pin(1, 0), pin(1, 4)}}) {
        // The same object is applied to the canvas and added to the document, so the two cannot
        // get different values.
        const BoardDocument::Segment guide{
            BoardDocument::Segment::Kind::GuideLine, 0, from, to, qRgb(0, 0, 0), 1, true};
        BoardDocument::apply(guide, canvas);
        document.addSegment(guide);
    }

    // Text as it comes onto the board: antialiased letters over the bands.
    QImage written = canvas.bitmap().copy();
    {
        QPainter painter(&written);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
        painter.drawText(QRect(0, 0, 600, 200), Qt::AlignLeft, QStringLiteral("Aufgabe ÄÖÜ"));
    }
    // The text enters the document as the pixels it changed, not as letters, so the replay needs
    // neither the font nor the layout.
    const BoardDocument::Patch patch = changedPixels(canvas.bitmap(), written);
    // If the text had changed nothing, the checks that follow would hold without testing a patch.
    QVERIFY(!patch.pixels.isNull());
    canvas.drawPatch(patch.at, patch.pixels);
    // The patch alone must turn the board without text into the one with it, smoothed letter edges
    // included.
    QCOMPARE(canvas.bitmap(), written);
    document.addPatch(patch);

    const BoardDocument::Hatch hatch{QPoint(300, 10), qRgb(255, 0, 0), qRgb(0, 0, 255),
                                     Qt::CrossPattern};
    // Comes after the text, so the replay has to have the bands, guide lines and text in place
    // before it gets here.
    BoardDocument::apply(hatch, canvas);
    document.addHatch(hatch);

    const QImage rendered = document.render();
    // Checked on its own, as differingPixels compares colours and would not notice another format.
    QCOMPARE(rendered.format(), canvas.bitmap().format());
    QCOMPARE(differingPixels(rendered, canvas.bitmap()), 0);
    // The replay must not have drawn into the photograph every board starts from.
    QCOMPARE(differingPixels(Pictures::board(), photograph), 0);
    // A document without operations has no picture to start from and renders to a null image.
    QVERIFY(BoardDocument().render().isNull());
}

// A copy starts out as the same document, then goes its own way in both directions: adding to it
// and taking from it must leave the other untouched.
void DocumentTests::copiesShareButDoNotSeeEachOthersChanges()
{
    BoardDocument original;
    original.reset(Pictures::board());
    const int band = original.newBand();
    original.addSegment({kBand, band, pin(0, 0), pin(1, 1), qRgb(255, 0, 0), 3, true});

    BoardDocument copy = original;
    QVERIFY(copy.sameAs(original));
    copy.addSegment({kBand, band, pin(1, 1), pin(2, 0), qRgb(255, 0, 0), 3, true});
    QVERIFY(!copy.sameAs(original));
    // The reset counts as an operation too: reset and one line make 2, the copy's second line
    // makes 3.
    QCOMPARE(original.operationCount(), 2);
    QCOMPARE(copy.operationCount(), 3);
    QCOMPARE(original.bands().front().vertices, (Points{pin(0, 0), pin(1, 1)}));
    QCOMPARE(copy.bands().front().vertices, (Points{pin(0, 0), pin(1, 1), pin(2, 0)}));

    // Takes the copy back to the two operations it began with, so both must render alike again.
    copy.removeLast();
    QCOMPARE(copy.operationCount(), 2);
    QCOMPARE(differingPixels(copy.render(), original.render()), 0);
}

void DocumentTests::resetForgetsWhatCameBefore()
{
    BoardDocument document;
    document.reset(Pictures::board());
    const int first = document.newBand();
    document.addSegment({kBand, first, pin(0, 0), pin(4, 4), qRgb(0, 0, 255), 5, true});

    // Another size than the board, so that the render below shows it takes its size from the new
    // picture.
    QImage ownTask(200, 100, QImage::Format_RGB32);
    ownTask.fill(qRgb(10, 20, 30));
    document.reset(ownTask);
    // The earlier reset and line are gone from the count; just the new reset is left.
    QCOMPARE(document.operationCount(), 1);
    QVERIFY(document.bands().empty());
    QCOMPARE(document.render().size(), QSize(200, 100));
    // The far corner, which proves the picture fills its whole size. The masks drop alpha, which
    // an RGB32 image and qRgb may hold differently.
    QCOMPARE(document.render().pixel(199, 99) & 0xffffff, qRgb(10, 20, 30) & 0xffffffu);
    // Ids go on counting, so a band drawn after the reset is a new band.
    QVERIFY(document.newBand() > first);
}

// Segments with one id make one band even with other operations between them. Bands come out in
// the order they were begun.
void DocumentTests::bandsCollectTheirSegmentsAcrossOtherOperations()
{
    BoardDocument document;
    document.reset(Pictures::board());
    const int a = document.newBand();
    document.addSegment({kBand, a, pin(0, 0), pin(0, 0), qRgb(255, 0, 0), 2, true}); // first press
    document.addSegment({kBand, a, pin(0, 0), pin(1, 0), qRgb(255, 0, 0), 2, true});
    // A null picture serves as an operation that has nothing to do with any band.
    document.addPicture(QImage()); // something else between two presses
    document.addSegment(
        {BoardDocument::Segment::Kind::GuideLine, 0, pin(0, 0), pin(4, 4), 0, 1, true});
    // A line of no length adds no vertex, so pin(1, 0) appears once in the band below although it
    // was pressed twice.
    document.addSegment(
        {kBand, a, pin(1, 0), pin(1, 0), qRgb(255, 0, 0), 7, true}); // same pin again
    document.addSegment({kBand, a, pin(1, 0), pin(1, 1), qRgb(255, 0, 0), 7, true});
    const int b = document.newBand();
    // This band has no first press of zero length; its start is read from the from of its first
    // line.
    document.addSegment({kBand, b, QPoint(5, 5), QPoint(50, 60), qRgb(0, 128, 0), 1, false});

    const auto bands = document.bands();
    QCOMPARE(bands.size(), size_t(2));
    QCOMPARE(bands[0].id, a);
    QCOMPARE(bands[0].vertices, (Points{pin(0, 0), pin(1, 0), pin(1, 1)}));
    // The band reports the width of its first segment, 2, although its later lines are 7 wide.
    QCOMPARE(bands[0].width, 2);
    QCOMPARE(bands[0].colour, qRgb(255, 0, 0));
    QCOMPARE(bands[1].vertices, (Points{QPoint(5, 5), QPoint(50, 60)}));
    QVERIFY(!bands[1].snapped);
}

// A patch is the smallest rectangle around the changes, with the unchanged pixels inside it left
// see-through.
void DocumentTests::patchCarriesOnlyTheChangedPixels()
{
    QImage before(40, 30, Canvas::kFormat);
    before.fill(qRgb(1, 2, 3));
    QImage after = before.copy();
    after.setPixel(10, 5, qRgb(200, 0, 0));
    after.setPixel(20, 12, qRgb(0, 200, 0));

    const BoardDocument::Patch patch = changedPixels(before, after);
    QCOMPARE(patch.at, QPoint(10, 5));
    // Columns 10 to 20 and rows 5 to 12, both ends counted: 20 - 10 + 1 = 11 and 12 - 5 + 1 = 8.
    QCOMPARE(patch.pixels.size(), QSize(11, 8));
    // Pixels between the changes are left as they are under the patch.
    QImage under(40, 30, Canvas::kFormat);
    // A ground unlike both pictures. On a copy of before, a patch that wrongly carried unchanged
    // pixels would go unnoticed.
    under.fill(qRgb(9, 9, 9));
    Canvas canvas;
    canvas.setBitmap(under);
    canvas.drawPatch(patch.at, patch.pixels);
    QCOMPARE(canvas.bitmap().pixel(10, 5) & 0xffffff, 0xc80000u);
    QCOMPARE(canvas.bitmap().pixel(20, 12) & 0xffffff, 0x00c800u);
    // Inside the rectangle of the patch, but not one of the two changed pixels.
    QCOMPARE(canvas.bitmap().pixel(15, 8) & 0xffffff, 0x090909u);
    QCOMPARE(differingPixels(canvas.bitmap(), under), 2);

    // Equal pictures give a null patch, the sign callers can test for "nothing changed".
    QVERIFY(changedPixels(before, before.copy()).pixels.isNull());
}

// Records a reset and three presses, walks back and forth through them, then branches off. The
// callback notes what the history puts onto the board.
void DocumentTests::historyWalksBackAndForth()
{
    QList<int> shown; // operation counts of the documents put onto the board
    QList<size_t> pins;
    BoardHistory history([&](const BoardHistory::Moment& moment) {
        shown << moment->document.operationCount();
        pins << moment->document.recordedPins().size();
    });

    // Wraps a copy of the moment, so now can go on changing without touching what the history
    // holds.
    const auto moment = [](const BoardMoment& m) { return std::make_shared<const BoardMoment>(m); };
    BoardMoment now;
    BoardMoment before = now;
    now.document.reset(Pictures::board());
    history.record(QStringLiteral("reset"), moment(before), moment(now));
    const int band = now.document.newBand();
    // The three lines join pins 0-1, 1-2 and 2-3 of the first row; with the reset that makes 4
    // operations and 4 steps.
    for (int step = 1; step <= 3; ++step) {
        before = now;
        now.document.addSegment(
            {kBand, band, pin(step - 1, 0), pin(step, 0), qRgb(255, 0, 0), 1, true});
        history.record(QStringLiteral("press"), moment(before), moment(now));
    }
    BoardMoment measured = now;
    // Starting a recording adds no operation, so the history has to see both moments as the same
    // board and leave its count alone.
    measured.document.startRecording(); // the board did not change: no step
    history.record(QStringLiteral("nothing changed"), moment(now), moment(measured));
    QCOMPARE(history.count(), 4);
    QVERIFY(shown.isEmpty()); // recording shows nothing: the board already has it

    // Four undos lead from 4 operations to 3, 2, 1 and then 0, the empty moment before the reset.
    history.undo();
    history.undo();
    history.undo();
    history.undo();
    QVERIFY(!history.canUndo());
    history.redo();
    history.redo();
    // Each undo shows the moment before its step and each redo the one after it: 3, 2, 1, 0 going
    // back, then 1, 2 coming forward.
    QCOMPARE(shown, (QList<int>{3, 2, 1, 0, 1, 2}));
    // The recording goes with the document: the band's first pin twice,
    // then each pin pressed.
    QCOMPARE(pins, (QList<size_t>{3, 2, 0, 0, 0, 2}));

    // A new change after undoing drops the steps that were undone.
    BoardMoment branch;
    // The history stands after step 2 of 4 here. Recording drops steps 3 and 4 and adds one, which
    // makes 3.
    branch.document.reset(Pictures::board());
    history.record(QStringLiteral("press"), moment(BoardMoment()), moment(branch));
    QVERIFY(!history.canRedo());
    QCOMPARE(history.count(), 3);
}

// A board with two bands, drawn for real onto its own canvas.
struct TwoBands {
    Canvas canvas;
    BoardDocument document;
    TwoBands(const Points& first, const Points& second)
    {
        // Canvas and document start from the same picture, so the canvas is the yardstick for what
        // the document renders. The first band is red and 5 wide, the second blue, 3 wide and on
        // top.
        canvas.setBitmap(Pictures::board());
        document.reset(Pictures::board());
        drawBand(canvas, document, first, qRgb(255, 0, 0), 5);
        drawBand(canvas, document, second, qRgb(0, 0, 255), 3);
    }
};

void DocumentTests::movingACornerRedrawsTheBandAsIfPressedThere()
{
    TwoBands board({pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 0)}, {pin(3, 3), pin(4, 4)});
    const int red = board.document.bands()[0].id;
    // A copy shares its operations with the document, so it would also show an edit that wrongly
    // changed them in place.
    const BoardDocument before = board.document;

    // The closed band's first corner is also its last: both move.
    const BoardDocument moved = board.document.withVertexMoved(red, 0, pin(0, 2));
    // Corner 0 is moved once, and both ends of the closed band follow. Had the last vertex stayed
    // behind, the band would have come open.
    QCOMPARE(moved.band(red)->vertices, (Points{pin(0, 2), pin(2, 0), pin(2, 2), pin(0, 2)}));
    QCOMPARE(moved.bands()[1].vertices, (Points{pin(3, 3), pin(4, 4)}));
    QVERIFY(before.sameAs(board.document)); // the old document stays as it was

    // The same two bands pressed at the new pins from the start. Equal pixels mean the old lines
    // are gone and the blue band still lies on top.
    TwoBands expected({pin(0, 2), pin(2, 0), pin(2, 2), pin(0, 2)}, {pin(3, 3), pin(4, 4)});
    QCOMPARE(differingPixels(moved.render(), expected.canvas.bitmap()), 0);

    // A middle corner alone; a corner that is not there changes nothing.
    QCOMPARE(moved.withVertexMoved(red, 2, pin(4, 0)).band(red)->vertices,
             (Points{pin(0, 2), pin(2, 0), pin(4, 0), pin(0, 2)}));
    // An index past the last vertex and an id no band has both give back the document as it was,
    // without an error.
    QVERIFY(moved.withVertexMoved(red, 9, pin(4, 0)).sameAs(moved));
    QVERIFY(moved.withVertexMoved(12345, 0, pin(4, 0)).sameAs(moved));
}

// The two diagonals cross in the middle of the board, with red underneath. Removing red has to
// bring back the photograph along its line and leave blue whole at the crossing.
void DocumentTests::removingABandLeavesWhatWasUnderIt()
{
    TwoBands board({pin(0, 0), pin(4, 4)}, {pin(0, 4), pin(4, 0)});
    const int red = board.document.bands()[0].id;
    const BoardDocument removed = board.document.withoutBand(red);
    QCOMPARE(removed.bands().size(), size_t(1));

    Canvas only;
    // drawBand needs a document to record into; here the canvas alone matters.
    BoardDocument unused;
    only.setBitmap(Pictures::board());
    unused.reset(Pictures::board());
    // Colour and width must be those TwoBands gives its second band, or the comparison fails for
    // the wrong reason.
    drawBand(only, unused, {pin(0, 4), pin(4, 0)}, qRgb(0, 0, 255), 3);
    QCOMPARE(differingPixels(removed.render(), only.bitmap()), 0);
}

void DocumentTests::fillLiesUnderTheBandsLinesAndShowsTheGrain()
{
    // The first band is a closed square of two by two units, the second a single straight line
    // that encloses nothing.
    TwoBands board({pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 2), pin(0, 0)}, {pin(3, 0), pin(3, 4)});
    const int red = board.document.bands()[0].id;
    const int blue = board.document.bands()[1].id;
    const BoardDocument filled = board.document.withFill(red, qRgb(255, 0, 0));
    QVERIFY(filled.band(red)->filled);
    const QImage picture = filled.render();

    // Inside: the photograph tinted towards red, not covered; the lines keep
    // their colour on top.
    const QPoint inside = pin(1, 1) + QPoint(20, 30);
    const QRgb wood = Pictures::board().pixel(inside);
    const QRgb tinted = picture.pixel(inside);
    // More red than the wood, and green no higher than before; the + 1 lets it stay equal.
    QVERIFY(qRed(tinted) > qRed(wood) && qGreen(tinted) < qGreen(wood) + 1);
    // Pure red would mean the fill covers the grain instead of tinting it.
    QVERIFY(tinted != qRgb(255, 0, 0));
    // Halfway along the square's first side: the line is painted after the fill and keeps its full
    // colour.
    QCOMPARE(picture.pixel(pin(1, 0)) & 0xffffff, 0xff0000u);
    // Outside, nothing changed.
    QCOMPARE(picture.pixel(pin(4, 4) + QPoint(-20, -20)),
             board.canvas.bitmap().pixel(pin(4, 4) + QPoint(-20, -20)));

    // An open band has no inside; unfilling gives the unfilled board back.
    QCOMPARE(differingPixels(board.document.withFill(blue, qRgb(0, 0, 255)).render(),
                             board.canvas.bitmap()),
             0);
    // No colour takes the fill away, and the picture must then equal the one drawn before there
    // was a fill.
    QCOMPARE(differingPixels(filled.withFill(red, std::nullopt).render(), board.canvas.bitmap()),
             0);
    // The fill goes with the band when a corner moves.
    const BoardDocument moved = filled.withVertexMoved(red, 2, pin(4, 4));
    // Corner 2 goes from pin(2, 2) to pin(4, 4), so the figure now reaches past pin(3, 3), which
    // lay outside the square. The 5 pixels to the side keep the sample clear of the blue line,
    // which runs through that pin.
    QVERIFY(moved.band(red)->filled);
    QVERIFY(moved.render().pixel(pin(3, 3) + QPoint(-5, 0)) !=
            board.canvas.bitmap().pixel(pin(3, 3) + QPoint(-5, 0)));
}

// Keeps the document after each of 150 bands and renders some of them only after the last, when
// pictures of earlier stages may already be at hand to start from.
void DocumentTests::renderFromAKeptPictureGivesTheSamePixels()
{
    Canvas canvas;
    BoardDocument document;
    canvas.setBitmap(Pictures::board());
    document.reset(Pictures::board());
    std::vector<BoardDocument> steps;
    for (int i = 0; i < 150; ++i) {
        // The factors spread the lines over the pins and the widths run from 1 to 9, so
        // neighbouring steps differ. The second loop has to repeat these expressions exactly.
        drawBand(canvas, document, {pin(i % 5, (i / 5) % 5), pin((i * 3) % 5, (i * 7) % 5)},
                 qRgb(i * 40 % 256, 90, 200), 1 + i % 9);
        steps.push_back(document);
    }
    // Rendering the last keeps pictures on the way; earlier documents then
    // start from them and must still come out as drawn.
    QCOMPARE(differingPixels(document.render(), canvas.bitmap()), 0);
    // The first canvas already shows all 150 bands, so the earlier stages are drawn a second time
    // to compare with.
    Canvas again;
    BoardDocument unused;
    again.setBitmap(Pictures::board());
    unused.reset(Pictures::board());
    for (int i = 0; i < 150; ++i) {
        drawBand(again, unused, {pin(i % 5, (i / 5) % 5), pin((i * 3) % 5, (i * 7) % 5)},
                 qRgb(i * 40 % 256, 90, 200), 1 + i % 9);
        // Steps 0, 37, 74, 111 and 148, and the last one.
        if (i % 37 == 0 || i == 149)
            QCOMPARE(differingPixels(steps[size_t(i)].render(), again.bitmap()), 0);
    }
}

using CanvasDrawing = std::function<void(Canvas&)>;

// Each row is one way of drawing. The test runs it on pixels the canvas shares with someone else,
// so a new drawing method of the canvas needs a row here.
void DocumentTests::drawingNeverChangesAPictureTheCanvasShares_data()
{
    QTest::addColumn<CanvasDrawing>("draw");
    QTest::newRow("line") << CanvasDrawing([](Canvas& c) {
        c.moveTo(pin(0, 0));
        c.lineTo(pin(4, 4));
    });
    QTest::newRow("flood fill") << CanvasDrawing([](Canvas& c) {
        c.setBrush(Qt::blue, Qt::CrossPattern);
        c.floodFill(QPoint(300, 300), QColor(1, 2, 3));
    });
    QTest::newRow("polygon") << CanvasDrawing([](Canvas& c) {
        c.fillPolygon({pin(0, 0), pin(2, 0), pin(2, 2)}, QColor(255, 0, 0, 128));
    });
    // The patch has another format than the canvas and is opaque, as qRgb sets full alpha.
    QTest::newRow("patch") << CanvasDrawing([](Canvas& c) {
        QImage patch(40, 30, QImage::Format_ARGB32);
        patch.fill(qRgb(9, 8, 7));
        c.drawPatch(QPoint(100, 100), patch);
    });
    // Smaller than the board. The test expects the canvas to keep its size, as differingPixels
    // would give -1 for another one.
    QTest::newRow("picture copied over") << CanvasDrawing([](Canvas& c) {
        QImage picture(50, 50, Canvas::kFormat);
        picture.fill(Qt::green);
        c.copyFrom(picture);
    });
}

void DocumentTests::drawingNeverChangesAPictureTheCanvasShares()
{
    QFETCH(CanvasDrawing, draw);
    // First on the photograph itself, then on a copy the canvas made of its
    // own and has handed out since (as a snapshot or a kept render holds it).
    Canvas canvas;
    // The canvas takes the shared photograph, so its first stroke has to give it pixels of its
    // own.
    canvas.setBitmap(Pictures::board());
    const QImage photograph = Pictures::board().copy();
    draw(canvas);
    QCOMPARE(differingPixels(Pictures::board(), photograph), 0);
    // Shows that the drawing did something; one that painted nothing would pass the check above
    // for free.
    QVERIFY(differingPixels(canvas.bitmap(), photograph) > 0);
    // handedOut shares the canvas's pixels, while asHandedOut is a deep copy that tells whether
    // they changed.
    const QImage handedOut = canvas.bitmap();
    const QImage asHandedOut = handedOut.copy();
    // draw may repeat exactly what is on the canvas already. This line makes sure the canvas
    // differs from the picture handed out.
    canvas.moveTo(pin(4, 0));
    canvas.lineTo(pin(0, 4));
    draw(canvas);
    QCOMPARE(differingPixels(handedOut, asHandedOut), 0);
    QVERIFY(differingPixels(canvas.bitmap(), asHandedOut) > 0);
}

// A block of memory may go back to the pool only when the last image using it is gone. The test
// drops one of two images and then makes the pool hand out as many blocks as it can.
void DocumentTests::recycledMemoryNeverOverwritesAPictureStillHeld()
{
    const QImage original = Pictures::board().convertToFormat(Canvas::kFormat);
    QImage first = PicturePool::copy(original);
    const QImage held = first; // a second copy keeps the memory
    // held still uses the block. If dropping first gave it back, one of the fills below would
    // write over it.
    first = QImage();
    // More pictures of that size than the pool keeps, made, drawn on and
    // dropped, some of them on another thread.
    std::vector<QImage> alive;
    // Pictures with an even number are dropped at once and their memory can be used again; the odd
    // ones stay alive and force new blocks.
    for (int i = 0; i < 3 * PicturePool::kKeptBlocks; ++i) {
        QImage picture = PicturePool::blank(original.size(), Canvas::kFormat);
        picture.fill(qRgb(i, 0, 255 - i));
        if (i % 2)
            alive.push_back(picture);
    }
    // Blocks are taken and given back on another thread here. The join ends it before the main
    // thread goes on, so the two never use the pool at the same time.
    std::thread([&original] {
        for (int i = 0; i < PicturePool::kKeptBlocks + 1; ++i)
            PicturePool::copy(original).fill(Qt::red);
    }).join();
    // Gives back many blocks in one go, more than the pool keeps if it keeps more than two, and
    // the loop after it draws on what was kept.
    alive.clear();
    for (int i = 0; i < PicturePool::kKeptBlocks; ++i)
        PicturePool::blank(original.size(), Canvas::kFormat).fill(Qt::black);
    QCOMPARE(held, original);
}

void DocumentTests::pooledCopiesKeepEverythingOfThePicture_data()
{
    QTest::addColumn<QImage>("picture");
    QImage board = Pictures::board().convertToFormat(Canvas::kFormat);
    // Two different resolutions, so that swapping across and down would show.
    board.setDotsPerMeterX(2835);
    board.setDotsPerMeterY(3937);
    QTest::newRow("board") << board;
    // Carries alpha and a last pixel of its own, so a copy that stops short of the end of the last
    // row is found.
    QImage odd(601, 7, QImage::Format_ARGB32);
    odd.fill(qRgba(10, 20, 30, 40));
    odd.setPixel(600, 6, qRgba(1, 2, 3, 4));
    odd.setDevicePixelRatio(2);
    QTest::newRow("odd width, ratio 2") << odd;
    // One byte a pixel and a colour table. Rows of 13 bytes are padded to 16, so width and row
    // length differ, and the table has to be copied as well.
    QImage indexed(13, 5, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(1, 1, 1), qRgb(200, 100, 50)});
    indexed.fill(1);
    indexed.setPixel(12, 4, 0);
    QTest::newRow("indexed") << indexed;
}

void DocumentTests::pooledCopiesKeepEverythingOfThePicture()
{
    QFETCH(QImage, picture);
    const QImage copy = PicturePool::copy(picture);
    QCOMPARE(copy, picture);
    // The copy must have pixels of its own, not share those of the picture.
    QVERIFY(copy.constBits() != picture.constBits());
    // Resolution and pixel ratio are checked one by one, as comparing two images does not cover
    // them.
    QCOMPARE(copy.dotsPerMeterX(), picture.dotsPerMeterX());
    QCOMPARE(copy.dotsPerMeterY(), picture.dotsPerMeterY());
    QCOMPARE(copy.devicePixelRatio(), picture.devicePixelRatio());
    QVERIFY(PicturePool::copy(QImage()).isNull());
}

// A band is closed when it comes back to its first pin around a real figure. The polygon then
// leaves out the repeated last vertex; otherwise the vertices come back unchanged.
void DocumentTests::polygonAndClosure_data()
{
    QTest::addColumn<Points>("vertices");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<Points>("polygon");
    QTest::newRow("square") << Points{pin(0, 0), pin(1, 0), pin(1, 1), pin(0, 1), pin(0, 0)} << true
                            << Points{pin(0, 0), pin(1, 0), pin(1, 1), pin(0, 1)};
    QTest::newRow("open path") << Points{pin(0, 0), pin(1, 0), pin(1, 1)} << false
                               << Points{pin(0, 0), pin(1, 0), pin(1, 1)};
    // Starts and ends on one pin, but has just two different corners and so encloses nothing.
    QTest::newRow("there and back is no figure") << Points{pin(0, 0), pin(2, 2), pin(0, 0)} << false
                                                 << Points{pin(0, 0), pin(2, 2), pin(0, 0)};
    QTest::newRow("a single pin") << Points{pin(3, 3)} << false << Points{pin(3, 3)};
}

void DocumentTests::polygonAndClosure()
{
    QFETCH(Points, vertices);
    QFETCH(bool, closed);
    QFETCH(Points, polygon);
    QCOMPARE(BandGeometry::isClosed(band(vertices)), closed);
    QCOMPARE(BandGeometry::polygon(band(vertices)), polygon);
}

void DocumentTests::perimeterAndArea_data()
{
    QTest::addColumn<Points>("vertices");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("area");
    // The expected values are worked from the roots directly, apart from the code that gathers
    // equal roots into terms.
    const double r2 = std::sqrt(2.0);
    QTest::newRow("unit square") << Points{pin(0, 0), pin(1, 0), pin(1, 1), pin(0, 1), pin(0, 0)}
                                 << "4" << 4.0 << 1.0;
    QTest::newRow("whole board") << Points{pin(0, 0), pin(4, 0), pin(4, 4), pin(0, 4), pin(0, 0)}
                                 << "16" << 16.0 << 16.0;
    // Two diagonals of √2 and a base of 2; the area is 2 · 1 / 2 = 1.
    QTest::newRow("roof: two diagonals and a base")
        << Points{pin(0, 1), pin(1, 0), pin(2, 1), pin(0, 1)} << QString::fromUtf8("2 + 2·√2")
        << 2 + 2 * r2 << 1.0;
    QTest::newRow("half the board cut on its diagonal")
        << Points{pin(0, 0), pin(4, 0), pin(4, 4), pin(0, 0)} << QString::fromUtf8("8 + 4·√2")
        << 8 + 4 * r2 << 8.0;
    // The slanted side goes 2 across and 1 down, √5 long; the others are 2 and 1 and are summed to
    // 3. The area is 2 · 1 / 2 = 1.
    QTest::newRow("knight's move triangle")
        << Points{pin(0, 0), pin(2, 1), pin(0, 1), pin(0, 0)} << QString::fromUtf8("3 + √5")
        << 3 + std::sqrt(5.0) << 1.0;
    // Each side goes 2 one way and 1 the other, so four roots become one term, and without a whole
    // part no "0 +" is written.
    QTest::newRow("tilted square of area 5")
        << Points{pin(1, 0), pin(3, 1), pin(2, 3), pin(0, 2), pin(1, 0)}
        << QString::fromUtf8("4·√5") << 4 * std::sqrt(5.0) << 5.0;
    // 3 + 4 = 7 for the path as drawn; the way back to the start is not added.
    QTest::newRow("open band: its length, no area")
        << Points{pin(0, 0), pin(3, 0), pin(3, 4)} << "7" << 7.0 << 0.0;
    QTest::newRow("a single pin") << Points{pin(2, 2)} << "0" << 0.0 << 0.0;
}

void DocumentTests::perimeterAndArea()
{
    QFETCH(Points, vertices);
    QFETCH(QString, exact);
    QFETCH(double, value);
    QFETCH(double, area);
    const BandGeometry::Length length = BandGeometry::length(band(vertices), kUnit);
    QVERIFY(length.exact);
    QCOMPARE(BandGeometry::exactText(length), exact);
    // A sum of roots is rounded in its last digits, so the value is compared with a small
    // tolerance; the text above must match exactly.
    QVERIFY(std::fabs(length.value - value) < 1e-9);
    QCOMPARE(BandGeometry::area(band(vertices), kUnit), area);
}

// A free band's corners are not on pins, so its length has no whole numbers or roots to name: 129
// / 129 + 100 / 129, about 1.78 units, as a plain number.
void DocumentTests::freeBandHasOnlyARoundedLength()
{
    const auto free = band({QPoint(0, 0), QPoint(129, 0), QPoint(129, 100)}, false);
    const BandGeometry::Length length = BandGeometry::length(free, kUnit);
    QVERIFY(!length.exact);
    QVERIFY(length.terms.empty());
    QVERIFY(std::fabs(length.value - (1 + 100.0 / 129)) < 1e-9);
}

void DocumentTests::reportForALearner_data()
{
    QTest::addColumn<Points>("vertices");
    QTest::addColumn<bool>("snapped");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    // The texts hold umlauts, roots and ≈, so they are read as UTF-8.
    const auto utf8 = [](const char* text) { return QString::fromUtf8(text); };
    QTest::newRow("a quarter of the board")
        << Points{pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 2), pin(0, 0)} << true
        << utf8("Fläche: 4 von 16 = 1/4\nUmfang: 8 Einheiten")
        << utf8("Area: 4 of 16 = 1/4\nPerimeter: 8 units");
    // 2 + 2 · 1.414 = 4.83, shown with one decimal: a comma in German, a point in English.
    QTest::newRow("roof of one square")
        << Points{pin(0, 1), pin(1, 0), pin(2, 1), pin(0, 1)} << true
        << utf8("Fläche: 1 von 16 = 1/16\nUmfang: 2 + 2·√2 ≈ 4,8 Einheiten")
        << utf8("Area: 1 of 16 = 1/16\nPerimeter: 2 + 2·√2 ≈ 4.8 units");
    // Half a unit of 16 is 1/32: the share is written in whole numbers even when the area is not
    // whole.
    QTest::newRow("half a square")
        << Points{pin(0, 0), pin(1, 0), pin(1, 1), pin(0, 0)} << true
        << utf8("Fläche: 0,5 von 16 = 1/32\nUmfang: 2 + √2 ≈ 3,4 Einheiten")
        << utf8("Area: 0.5 of 16 = 1/32\nPerimeter: 2 + √2 ≈ 3.4 units");
    // The full share is written as 1, not 16/16, and a perimeter without roots gets no rounded
    // value after it.
    QTest::newRow("the whole board")
        << Points{pin(0, 0), pin(4, 0), pin(4, 4), pin(0, 4), pin(0, 0)} << true
        << utf8("Fläche: 16 von 16 = 1\nUmfang: 16 Einheiten")
        << utf8("Area: 16 of 16 = 1\nPerimeter: 16 units");
    // One unit takes the singular, and an open band is given a length instead of area and
    // perimeter.
    QTest::newRow("open band of one unit")
        << Points{pin(0, 0), pin(1, 0)} << true
        << utf8("Länge: 1 Einheit – das Band ist nicht geschlossen.")
        << utf8("Length: 1 unit – the band is not closed.");
    // The area is 129 · 100 / 2 / 129², about 0.39. The perimeter is 1 + 0.78 + 1.27, about 3.04.
    // Both are marked as rounded and no share of the board is given.
    QTest::newRow("free band") << Points{QPoint(0, 0), QPoint(129, 0), QPoint(129, 100),
                                         QPoint(0, 0)}
                               << false << utf8("Fläche: ≈ 0,4 Einheiten\nUmfang: ≈ 3,0 Einheiten")
                               << utf8("Area: ≈ 0.4 units\nPerimeter: ≈ 3.0 units");
}

void DocumentTests::reportForALearner()
{
    QFETCH(Points, vertices);
    QFETCH(bool, snapped);
    QFETCH(QString, german);
    QFETCH(QString, english);
    // 16 is the number of units on the whole board, the "von 16" of the text.
    QCOMPARE(BandGeometry::report(band(vertices, snapped), Language::German, kUnit, 16), german);
    QCOMPARE(BandGeometry::report(band(vertices, snapped), Language::English, kUnit, 16), english);
}

// The lower band is 9 wide and runs from pin(0, 0) to pin(2, 0). The upper one is 1 wide, begins
// on that line at pin(1, 0) and goes down two units.
void DocumentTests::pickingTheBandUnderAPoint()
{
    BoardDocument document;
    document.reset(Pictures::board());
    const int lower = document.newBand();
    document.addSegment({kBand, lower, pin(0, 0), pin(0, 0), qRgb(255, 0, 0), 9, true});
    document.addSegment({kBand, lower, pin(0, 0), pin(2, 0), qRgb(255, 0, 0), 9, true});
    const int upper = document.newBand();
    document.addSegment({kBand, upper, pin(1, 0), pin(1, 0), qRgb(0, 0, 255), 1, true});
    document.addSegment({kBand, upper, pin(1, 0), pin(1, 2), qRgb(0, 0, 255), 1, true});

    // A corner both bands share belongs to the band on top.
    const auto shared = BandGeometry::vertexAt(document, pin(1, 0));
    QVERIFY(shared);
    QCOMPARE(shared->band, upper);
    QCOMPARE(shared->vertex, 0);
    const auto end = BandGeometry::vertexAt(document, pin(2, 0));
    QVERIFY(end);
    QCOMPARE(end->band, lower);
    // Vertex 1, although it is the end of the band's second segment: the first press of zero
    // length adds no vertex.
    QCOMPARE(end->vertex, 1);
    QVERIFY(!BandGeometry::vertexAt(document, pin(4, 4)));

    // Near a line: within the tolerance beyond half the band's width.
    const QPoint onLower(pin(0, 0).x() + 60, pin(0, 0).y() + 4 + 3);
    QVERIFY(BandGeometry::segmentNear(document, onLower, 3));
    QCOMPARE(BandGeometry::segmentNear(document, onLower, 3)->band, lower);
    QVERIFY(!BandGeometry::segmentNear(document, onLower + QPoint(0, 1), 3));
    // Beside the middle of the upper band's line, 2 pixels off, which is within 3 and half its
    // width of 1.
    const auto onUpper = BandGeometry::segmentNear(document, pin(1, 1) + QPoint(2, 0), 3);
    QVERIFY(onUpper);
    QCOMPARE(onUpper->band, upper);
    // Segments are counted between vertices, so the first press does not take up number 0.
    QCOMPARE(onUpper->segment, 0);
}

// The recording holds the start of a band's first line and then the end of each line. A first
// press of zero length therefore gives its pin twice.
void DocumentTests::recordingIsReadFromTheBandLines_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("inProgress"); // the band last begun may still go on
    QTest::addColumn<QStringList>("recorded");
    QTest::newRow("first pin twice") << QStringList{"band", "0,0", "1,0", "1,1"} << false
                                     << QStringList{"0,0", "0,0", "1,0", "1,1"};
    // Pressing the same pin again is a line of no length. It adds no vertex to the band, but the
    // recording keeps it.
    QTest::newRow("a pin pressed again") << QStringList{"band", "0,0", "1,0", "1,0"} << false
                                         << QStringList{"0,0", "0,0", "1,0", "1,0"};
    QTest::newRow("a band that drew nothing counts nothing")
        << QStringList{"band", "0,0", "0,0", "band", "1,1", "2,1"} << false
        << QStringList{"1,1", "1,1", "2,1"};
    // The band last begun is named as in progress, so it counts before it has drawn a line: its
    // start and the ends of two presses, 0,0 three times.
    QTest::newRow("... but the band in progress does")
        << QStringList{"band", "1,1", "2,1", "band", "0,0", "0,0"} << true
        << QStringList{"1,1", "1,1", "2,1", "0,0", "0,0", "0,0"};
    QTest::newRow("a measurement starts afresh")
        << QStringList{"band", "0,0", "1,0", "measure", "band", "2,2", "3,2"} << false
        << QStringList{"2,2", "2,2", "3,2"};
    // The band's first line lies before the measurement, so its start is not added again; the two
    // later presses give one pin each.
    QTest::newRow("a band measured half-way goes on, its pins once")
        << QStringList{"band", "0,0", "1,0", "measure", "1,1", "1,1"} << false
        << QStringList{"1,1", "1,1"};
    QTest::newRow("a reset starts afresh")
        << QStringList{"band", "0,0", "1,0", "reset", "band", "2,2", "3,3"} << false
        << QStringList{"2,2", "2,2", "3,3"};
    // Snapped band lines alone are recorded; two of the unrecorded lines here are band lines with
    // snapped off.
    QTest::newRow("free and guide lines are not recorded")
        << QStringList{"band", "0,0", "1,0", "band", "free 2,2", "free 3,3", "guide 4,4"} << false
        << QStringList{"0,0", "0,0", "1,0"};
}

void DocumentTests::recordingIsReadFromTheBandLines()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, inProgress);
    QFETCH(QStringList, recorded);
    BoardDocument document;
    const int last = script(document, steps);
    // 0 stands for no band in progress, so a band without a drawn line is then left out.
    QCOMPARE(document.recordedPins(inProgress ? last : 0), pins(recorded));
    // A copy carries the recording; a measurement of the copy leaves the
    // original's as it was.
    BoardDocument copy = document;
    // startRecording on the copy may move only the copy's own starting point, although both share
    // the same lines.
    copy.startRecording();
    QVERIFY(copy.recordedPins().empty());
    QCOMPARE(document.recordedPins(inProgress ? last : 0), pins(recorded));
}

void DocumentTests::recordingFollowsEditsOfItsBands_data()
{
    // The edits name bands by number, which relies on a new document giving its first bands the
    // ids 1 and 2.
    QTest::addColumn<QStringList>("steps"); // bands 1 and 2
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QStringList>("recorded");
    const QStringList two{"band", "0,0", "1,0", "1,1", "band", "3,3", "4,3"};
    // Vertex 2 of band 1 is 1,1. The index counts vertices, not presses, so the doubled first pin
    // does not shift it.
    QTest::newRow("a corner moved")
        << two << Edit([](const BoardDocument& d) { return d.withVertexMoved(1, 2, pin(2, 1)); })
        << QStringList{"0,0", "0,0", "1,0", "2,1", "3,3", "3,3", "4,3"};
    QTest::newRow("a band removed")
        << two << Edit([](const BoardDocument& d) { return d.withoutBand(1); })
        << QStringList{"3,3", "3,3", "4,3"};
    QTest::newRow("a band filled")
        << QStringList{"band", "0,0", "1,0", "1,1", "0,1", "0,0"}
        << Edit([](const BoardDocument& d) { return d.withFill(1, qRgb(255, 0, 0)); })
        << QStringList{"0,0", "0,0", "1,0", "1,1", "0,1", "0,0"};
    // A band measured already whose corners move counts as drawn anew,
    // before the bands drawn since; removed or filled, it stays out.
    const QStringList measured{"band", "0,0", "1,0", "measure", "band", "3,3", "4,3"};
    QTest::newRow("a measured band moved") << measured << Edit([](const BoardDocument& d) {
        return d.withVertexMoved(1, 0, pin(0, 1));
    }) << QStringList{"0,1", "0,1", "1,0", "3,3", "3,3", "4,3"};
    // The second move finds the band already back in the recording and must change it there, not
    // add it once more.
    QTest::newRow("a measured band moved twice, its pins once")
        << measured << Edit([](const BoardDocument& d) {
               return d.withVertexMoved(1, 0, pin(0, 1)).withVertexMoved(1, 1, pin(2, 2));
           })
        << QStringList{"0,1", "0,1", "2,2", "3,3", "3,3", "4,3"};
    // A measurement after the move takes the band out again, and band 2 with it.
    QTest::newRow("a measured band moved, then measured")
        << measured << Edit([](const BoardDocument& d) {
               BoardDocument moved = d.withVertexMoved(1, 0, pin(0, 1));
               moved.startRecording();
               return moved;
           })
        << QStringList{};
    QTest::newRow("a measured band filled")
        << measured << Edit([](const BoardDocument& d) { return d.withFill(1, qRgb(255, 0, 0)); })
        << QStringList{"3,3", "3,3", "4,3"};
    QTest::newRow("a measured band removed")
        << measured << Edit([](const BoardDocument& d) { return d.withoutBand(1); })
        << QStringList{"3,3", "3,3", "4,3"};
    // Band 2 was the only one recorded. Removing it must not bring band 1 back.
    QTest::newRow("a band after the measurement removed")
        << measured << Edit([](const BoardDocument& d) { return d.withoutBand(2); })
        << QStringList{};
}

void DocumentTests::recordingFollowsEditsOfItsBands()
{
    QFETCH(QStringList, steps);
    QFETCH(Edit, edit);
    QFETCH(QStringList, recorded);
    BoardDocument document;
    script(document, steps);
    const Points before = document.recordedPins();
    const BoardDocument edited = edit(document);
    // The edit must have changed something, or an unchanged recording would prove nothing.
    QVERIFY(!edited.sameAs(document));
    QCOMPARE(edited.recordedPins(), pins(recorded));
    // Edits return a new document, and the recording of the one they started from stays as it was.
    QCOMPARE(document.recordedPins(), before);
}

void DocumentTests::aNewBandIsBeyondEveryBandDrawn()
{
    // Lines may carry ids the document did not give (read from a file): a
    // band begun afterwards is a new band, measured as one.
    BoardDocument document;
    document.reset(Pictures::board());
    BoardDocument::Segment line;
    // An id that newBand did not hand out. The document has to take note of it when the line is
    // added.
    line.band = 7;
    line.from = pin(0, 0);
    line.to = pin(1, 0);
    document.addSegment(line);
    // Takes the line of band 7 out of the recording, so the final check sees the new band alone.
    document.startRecording();
    const int band = document.newBand();
    QVERIFY(band > 7);
    line.band = band;
    // A single press, counted because the band is named as in progress: its start and its end are
    // the same pin.
    line.from = line.to = pin(2, 2);
    document.addSegment(line);
    QCOMPARE(document.recordedPins(band), pins({"2,2", "2,2"}));
}

void DocumentTests::keptPicturesStayWithinTheirBudget()
{
    // Enough lines to pass 20 more checkpoints than there may be kept pictures, so the budget is
    // really reached and pictures have to go.
    const int lines = BoardDocument::kCheckpoint * (BoardDocument::kKeptPictures + 20);
    {
        // The block frees the board and all documents taken from it before the last check.
        Board board;
        board.setBitmap(Pictures::board());
        board.setPenWidth(5);
        std::vector<std::pair<BoardDocument, QImage>> some;
        board.beginBand(true);
        board.moveTo(pin(0, 0));
        for (int i = 0; i < lines; ++i) {
            board.setPenColor(QColor::fromRgb(qRgb(i * 7 % 256, i * 13 % 256, 200)));
            // The pins vary with i, so the lines of neighbouring steps differ, and a render from
            // the wrong kept picture would show.
            board.lineTo(pin(i * 3 % 5, (i * 7 + i / 5) % 5));
            // The count is kept for all documents together, so the bound has to hold at each line
            // and not just at the end.
            QVERIFY(BoardDocument::keptPictures() <= BoardDocument::kKeptPictures);
            // Just after a checkpoint, and the furthest from one.
            if (i % (7 * BoardDocument::kCheckpoint) == 0 ||
                i % (7 * BoardDocument::kCheckpoint) == BoardDocument::kCheckpoint - 2)
                some.emplace_back(board.document(), board.bitmap().copy());
        }
        // The budget is used to the full, not merely kept to.
        QCOMPARE(BoardDocument::keptPictures(), BoardDocument::kKeptPictures);
        // Whether rendered from a kept picture or from far back, and in
        // whatever order, each comes out as it was drawn.
        for (auto it = some.rbegin(); it != some.rend(); ++it)
            QCOMPARE(differingPixels(it->first.render(), it->second), 0);
        // Once more from the oldest on, since the first round may have changed which pictures are
        // kept.
        for (const auto& [document, drawn] : some)
            QCOMPARE(differingPixels(document.render(), drawn), 0);
        // Rendering may keep pictures as well and is held to the same budget.
        QVERIFY(BoardDocument::keptPictures() <= BoardDocument::kKeptPictures);
    }
    // Once no document holds their operations, their pictures go.
    QCOMPARE(BoardDocument::keptPictures(), 0);
}

// Each moment copies the one before and adds a line, so the documents form one long chain of
// shared operations. The test is about its length: building, bounding and freeing it.
void DocumentTests::aMillionStepsAreBuiltUndoneAndFreed()
{
    QList<int> shown;
    // Held by a pointer so that it can be freed at a chosen point, while the last moment is still
    // alive.
    auto history = std::make_unique<BoardHistory>(
        [&](const BoardHistory::Moment& moment) { shown << moment->document.operationCount(); });
    auto now = std::make_shared<BoardMoment>();
    now->document.reset(Pictures::board());
    const int band = now->document.newBand();
    constexpr int kSteps = 1000000;
    for (int step = 0; step < kSteps; ++step) {
        auto next = std::make_shared<BoardMoment>(*now);
        next->document.addSegment(
            {kBand, band, pin(step % 5, 0), pin((step + 1) % 5, 0), qRgb(255, 0, 0), 1, true});
        history->record(QString(), now, next);
        now = std::move(next);
    }
    // The history drops its oldest steps at its bound, while the document below keeps all its
    // operations: a million lines and the reset.
    QCOMPARE(history->count(), BoardHistory::kMaxSteps);
    QCOMPARE(now->document.operationCount(), kSteps + 1);
    for (int i = 0; i < 3; ++i)
        history->undo();
    // The last moment has kSteps + 1 operations, so the three undos show one less each time,
    // beginning at kSteps.
    QCOMPARE(shown, (QList<int>{kSteps, kSteps - 1, kSteps - 2}));
    // Freeing the history and the last moment takes the chain apart without
    // recursing through it; a recursion a million deep overflows the stack.
    history.reset();
    // The last holder of the chain: the operations are freed here, or already above where the
    // history alone held them.
    now.reset();
}

// The history is bounded by a number of steps and by bytes. Each row makes one of the two bite, or
// neither.
void DocumentTests::historyKeepsItsBound_data()
{
    QTest::addColumn<int>("maxSteps");
    QTest::addColumn<int>("maxPictures");  // the byte bound, in pictures of the size below
    QTest::addColumn<bool>("newPictures"); // each step a reset with a picture of its own
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("kept");
    QTest::newRow("the newest steps") << 5 << 1000 << false << 8 << 5;
    QTest::newRow("within the steps") << 5 << 1000 << false << 4 << 4;
    // Ten steps with a picture each and room for four pictures: three steps stay, which take up
    // between three and four pictures.
    QTest::newRow("pictures of their own") << 1000 << 4 << true << 10 << 3;
    // Fifty lines drawn on the same picture. Counted once per step it would burst the bound at
    // once.
    QTest::newRow("one shared picture counts once") << 1000 << 4 << false << 50 << 50;
    // With no room at all the last step still stays, so there is something to undo whatever the
    // size of the picture.
    QTest::newRow("the newest step always stays") << 1000 << 0 << true << 3 << 1;
}

void DocumentTests::historyKeepsItsBound()
{
    QFETCH(int, maxSteps);
    QFETCH(int, maxPictures);
    QFETCH(bool, newPictures);
    QFETCH(int, steps);
    QFETCH(int, kept);
    // The shade tells the pictures apart when one is shown again.
    const auto picture = [](int shade) {
        QImage image(QSize(100, 100), Canvas::kFormat);
        image.fill(qRgb(shade, shade, shade));
        return image;
    };
    const qsizetype pictureBytes = picture(0).sizeInBytes();
    QList<int> shown;
    BoardHistory history([&](const BoardHistory::Moment& moment) {
        // Two entries for each moment shown, the shade and the number of operations. The lines
        // start at (5, 5) and stay clear of the pixel read here.
        shown << qRed(moment->document.render().pixel(0, 0)) << moment->document.operationCount();
    });
    // Room for the pictures, and for the steps themselves where they bring none.
    const qsizetype maxBytes =
        maxPictures * pictureBytes + (newPictures ? 0 : qsizetype(steps) * 1024);
    // Set before anything is recorded, so the bounds apply from the first step on.
    history.setLimits(maxSteps, maxBytes);
    auto now = std::make_shared<BoardMoment>();
    now->document.reset(picture(0));
    const int band = now->document.newBand();
    // All moments are kept here with the start at index 0, so moments[n] is the board after step
    // n.
    std::vector<BoardHistory::Moment> moments{now};
    for (int step = 1; step <= steps; ++step) {
        // A reset leaves one operation, so those moments differ by shade; the others share a shade
        // and differ by their number of operations.
        auto next = std::make_shared<BoardMoment>(*now);
        if (newPictures)
            next->document.reset(picture(step));
        else
            next->document.addSegment(
                {kBand, band, QPoint(5, 5), QPoint(5 + step, 50), qRgb(0, 0, 255), 1, true});
        history.record(QString(), now, next);
        now = next;
        moments.push_back(now);
    }
    QCOMPARE(history.count(), kept);
    // Dropping old steps has to move the position along: with nothing undone it still stands after
    // the newest step.
    QCOMPARE(history.index(), kept);
    if (newPictures)
        QVERIFY(history.bytes() >= kept * pictureBytes);
    else
        QVERIFY(history.bytes() < 2 * pictureBytes); // the one picture once
    // One step kept is the exception, as it stays even where it exceeds the bound.
    QVERIFY(kept == 1 || history.bytes() <= maxBytes);
    // Back to the oldest moment kept, and no further.
    while (history.canUndo())
        history.undo();
    // With 8 steps and 5 kept this is moments[3], the board before step 4, which is the oldest
    // step left.
    const BoardDocument& oldest = moments[size_t(steps - kept)]->document;
    QCOMPARE(shown.mid(shown.size() - 2),
             (QList<int>{qRed(oldest.render().pixel(0, 0)), oldest.operationCount()}));
    // Dropping the steps gives back what they held.
    history.clear();
    // The list above still holds all the moments; the count covers what the history itself holds.
    QCOMPARE(history.bytes(), 0);
}

int main(int argc, char** argv)
{
    // Text is drawn for real, which needs fonts, but no window is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform name when the application is made, so the variable has to be set
    // before this line.
    QGuiApplication app(argc, argv);
    DocumentTests tests;
    // The result is 0 when all tests passed, which makes it fit as the exit code.
    return QTest::qExec(&tests, argc, argv);
}
#include "test_document.moc"
