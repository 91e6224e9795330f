// SPDX-License-Identifier: GPL-3.0-or-later
// Own-task files that keep the board's document after the bitmap: what is
// written reads back as the same document and the same picture on every
// board, bitmap readers see exactly the picture-only file, and a block that
// is cut, damaged, of a later version or beyond the limits gives the
// picture alone and says why, as files from before and from elsewhere give
// the picture alone without a word.
#include "model/board/board.h"
#include "model/board/board_kind.h"
#include "model/board/pictures.h"
#include "model/image/bitmap_file.h"
#include "model/image/bmp_codec.h"
#include "model/tasks/own_task_file.h"

#include "support/files.h"
#include "support/handmade_bmp.h"
#include "support/own_task_blocks.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using OwnTaskFile::Problem;
using OwnTaskFile::Role;
using OwnTaskFile::Target;
using OwnTaskFile::Task;

// Draws scenes on a Board, writes them with OwnTaskFile::write behind a 24-bit bitmap, and checks
// what OwnTaskFile::read and readFile make of the bytes. The drawing helpers feed both the round
// trip and one shared sample file; the tables of broken blocks take that sample apart by its
// Layout and put a changed piece back. A reading is judged by its problem, its task and its reason
// together, and the picture is opened separately through BitmapFile, since it must survive
// whatever the block holds. The sample is built on first use and draws text, so it needs the
// QGuiApplication that main creates before running the tests.
Q_DECLARE_METATYPE(const BoardKind*)
Q_DECLARE_METATYPE(OwnTaskFile::Problem)
Q_DECLARE_METATYPE(OwnTaskFile::Role)

namespace {
using namespace OwnTaskBlocks;
using Kind = BoardDocument::Segment::Kind;
using Operation = BoardDocument::Operation;

// What is drawn on the board before it is saved.
enum class Scene {
    // Three bands on pins: the triangle, a two-pin line and a three-pin line. The filled, moved,
    // removed and hatched scenes start from the same three, so each of them differs by one step
    // alone.
    SnappedBands,
    FreeBand,
    FilledBand,
    MovedCorner,
    RemovedBand,
    FigureAndGuideLines,
    TextOnBoard,
    Hatch,
    CopiedPicture,
    // Runs every step of drawScene in the order they stand there, so the later steps work on a
    // document that the earlier ones have already changed.
    Everything,
};

// The index wraps round the number of pins, so a scene can name the same indexes on boards of
// different sizes: on a kind with 9 pins, index 9 is pin 0 again.
QPoint pinOf(const BoardKind& kind, int index)
{
    const auto& pins = kind.pins();
    return pins[size_t(index) % pins.size()];
}

// Stretches one band through the points. The band is begun before the first line so that all its
// lines share one band number; the pen is set before moving so that they share colour and width as
// well.
void stretch(Board& board, const std::vector<QPoint>& points, QRgb colour, int width,
             bool snapped = true)
{
    board.beginBand(snapped);
    board.setPenColor(QColor::fromRgb(colour));
    board.setPenWidth(width);
    board.moveTo(points.front());
    // The loop includes the starting point, so the first call asks for a line of no length from
    // the first point to itself. The band of k points is thus k calls of lineTo, not k - 1.
    for (const QPoint& p : points)
        board.lineTo(p);
}

// A closed triangle on three pins of the kind.
std::vector<QPoint> triangle(const BoardKind& kind)
{
    // The first pin is repeated at the end to close the band, which is what lets the filled scene
    // fill it. With 25 pins the indexes are 0, 12, 24 and 0.
    const int n = int(kind.pins().size());
    return {pinOf(kind, 0), pinOf(kind, n / 2), pinOf(kind, n - 1), pinOf(kind, 0)};
}

// Each step runs for its own scene or for Everything. The order matters: the bands must be on the
// board before their list is taken, and the fill, the moved corner and the removal use that list.
void drawScene(Board& board, const BoardKind& kind, Scene scene)
{
    const bool all = scene == Scene::Everything;
    const int n = int(kind.pins().size());
    if (all || scene == Scene::FigureAndGuideLines) {
        // The two scopes nest, and both end with this block, before the bands further down are
        // stretched. The guide scope is opened second because its lines belong to another kind
        // than the figure drawn just before.
        LineKindScope figure(board, Kind::TaskFigure);
        board.setPenColor(Qt::yellow);
        board.setPenWidth(7);
        board.moveTo(pinOf(kind, 1));
        board.lineTo(pinOf(kind, n - 2));
        LineKindScope guides(board, Kind::GuideLine);
        board.setPenWidth(1);
        for (const auto& line : kind.guideLines()) {
            board.moveTo(line.front());
            for (const QPoint& p : line)
                board.lineTo(p);
        }
    }
    if (all || scene == Scene::SnappedBands || scene == Scene::FilledBand ||
        scene == Scene::MovedCorner || scene == Scene::RemovedBand || scene == Scene::Hatch) {
        stretch(board, triangle(kind), qRgb(0, 0, 255), 3);
        stretch(board, {pinOf(kind, 2), pinOf(kind, n - 3)}, qRgb(255, 0, 0), 9);
        stretch(board, {pinOf(kind, 3), pinOf(kind, 4), pinOf(kind, n - 4)}, qRgb(0, 128, 0), 1);
    }
    // None of these points is taken from the kind's pins, so the band is begun as not snapped and
    // that flag has to come back from the file too.
    if (all || scene == Scene::FreeBand)
        stretch(board, {QPoint(17, 250), QPoint(333, 411), QPoint(590, 3)}, qRgb(163, 73, 164), 5,
                false);
    if (all || scene == Scene::TextOnBoard)
        board.paint([](QPainter& painter) {
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
            painter.setPen(Qt::black);
            painter.drawText(QPoint(12, 30),
                             QStringLiteral("Wie groß ist die Fläche? Öl, Übermut"));
        });
    // Taken once, before any of the changes below. Each change shows a new document, and the next
    // one looks up its band by an id from this list, so ids have to outlast withFill and
    // withVertexMoved. The list may be empty for scenes without bands; the steps that index it run
    // only where bands were stretched.
    const auto bands = board.document().bands();
    if (all || scene == Scene::FilledBand)
        board.show(board.document().withFill(bands.front().id, qRgb(0, 0, 255)));
    // Vertex 1 of the triangle sits on pin n / 2 and goes one pin further: with 25 pins from 12 to
    // 13. In the full scene the same band is already filled, so the fill has to follow the new
    // outline.
    if (all || scene == Scene::MovedCorner)
        board.show(board.document().withVertexMoved(bands.front().id, 1, pinOf(kind, n / 2 + 1)));
    // Takes out the second of the bands, the wide red one, which leaves a gap in the band numbers
    // that the file closes when it numbers them afresh.
    if (all || scene == Scene::RemovedBand)
        board.show(board.document().withoutBand(bands[1].id));
    if (all || scene == Scene::Hatch) {
        board.setBrush(QColor(0, 0, 255), Qt::CrossPattern);
        board.floodFill(QPoint(3, 3), QColor(0, 0, 255));
    }
    if (all || scene == Scene::CopiedPicture) {
        // A snapshot of another size is copied over the board as its pixels.
        QImage other(board.bitmap().width() - 100, 200, Canvas::kFormat);
        other.fill(qRgb(250, 240, 10));
        board.restore(other, BoardDocument());
        // One more band after the copied picture, so that the document does not end with it and
        // reading has to go on past a whole picture.
        stretch(board, {pinOf(kind, 0), pinOf(kind, 1)}, qRgb(0, 0, 0), 2);
    }
}

// The picture the window saves: the board copied into the board image's
// 601 x 601 pixels, white beyond the board.
QImage savedPicture(const Board& board)
{
    // A QImage made from a size has undefined pixels, so copyInto must write every one of them,
    // the margin beyond the board included. Otherwise two pictures of one board could differ.
    QImage picture(BitmapFile::kBoardSide, BitmapFile::kBoardSide, Canvas::kFormat);
    board.copyInto(picture);
    return picture;
}

// The bitmap as it was saved before files carried a block.
QByteArray pictureFile(const Board& board, const BoardKind& kind)
{
    // The kind is marked in the finished bytes, so encoding has to come first. OwnTaskFile::write
    // takes the marked file, and the board named in the block must agree with this mark when it is
    // read.
    QByteArray file = BitmapFile::encodeBmp24(savedPicture(board));
    BoardKind::markBitmapFile(file, kind);
    return file;
}

Task taskOf(const Board& board, const BoardKind& kind)
{
    // Role, text and target keep the defaults of Task until the caller sets them. The task holds
    // only a pointer to the kind, so the kind must outlive it.
    Task task;
    task.kind = &kind;
    task.document = board.document();
    return task;
}

// Comparing images also compares their formats, and a picture may come back from the file in
// another one. Converting both sides leaves only the colours and the alpha to decide.
QImage argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The first way in which two documents differ, or nothing. Bands are
// matched in the order they appear, since a file numbers them afresh.
QString difference(const BoardDocument& a, const BoardDocument& b)
{
    // The order of operations is part of the document, so they are compared place by place. The
    // count is checked first, since the loop below indexes both lists by the length of the first.
    const auto x = a.operations();
    const auto y = b.operations();
    if (x.size() != y.size())
        return QStringLiteral("%1 against %2 operations").arg(x.size()).arg(y.size());
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    // Pairs a band number of the first document with the one met at the same place in the second.
    // If band 4 first meets band 1, the pair is stored and counts as equal; from then on a 4 that
    // meets a 2 is a difference.
    std::map<int, int> bands;
    const auto sameBand = [&](int p, int q) {
        const auto [at, fresh] = bands.emplace(p, q);
        return fresh ? true : at->second == q;
    };
    for (size_t i = 0; i < x.size(); ++i) {
        const Operation& p = *x[i];
        const Operation& q = *y[i];
        const QString where = QStringLiteral("operation %1: ").arg(i);
        // Must come before the branches below: they ask only the first operation for its type and
        // then call std::get on the second, which throws if the second holds another type.
        if (p.index() != q.index())
            return where + QStringLiteral("of another kind");
        if (const auto* r = std::get_if<BoardDocument::Reset>(&p)) {
            if (argb(r->base) != argb(std::get<BoardDocument::Reset>(q).base))
                return where + QStringLiteral("another base");
        } else if (const auto* s = std::get_if<BoardDocument::Segment>(&p)) {
            const auto& t = std::get<BoardDocument::Segment>(q);
            // Only bands are matched through the pairing. A figure or guide line belongs to no
            // band, so on the side that was read its number must be 0.
            if (s->kind != t.kind || s->from != t.from || s->to != t.to || s->colour != t.colour ||
                s->width != t.width || s->snapped != t.snapped ||
                (s->kind == Kind::Band ? !sameBand(s->band, t.band) : t.band != 0))
                return where + QStringLiteral("another line: %1 %2 %3 %4 %5 %6 / %7 %8 %9")
                                   .arg(int(s->kind))
                                   .arg(s->band)
                                   .arg(t.band)
                                   .arg(s->colour, 0, 16)
                                   .arg(t.colour, 0, 16)
                                   .arg(s->width)
                                   .arg(t.width)
                                   .arg(s->snapped)
                                   .arg(t.snapped);
        } else if (const auto* patch = std::get_if<BoardDocument::Patch>(&p)) {
            // Patches are compared without conversion, and their format is named as well: unlike a
            // base picture, a patch has to come back in exactly the format it had.
            const auto& other = std::get<BoardDocument::Patch>(q);
            if (patch->at != other.at || patch->pixels != other.pixels ||
                patch->pixels.format() != other.pixels.format())
                return where + QStringLiteral("another patch");
        } else if (const auto* h = std::get_if<BoardDocument::Hatch>(&p)) {
            const auto& k = std::get<BoardDocument::Hatch>(q);
            if (h->seed != k.seed || h->border != k.border || h->brush != k.brush ||
                h->style != k.style)
                return where + QStringLiteral("another hatch");
        } else if (const auto* c = std::get_if<BoardDocument::Picture>(&p)) {
            if (argb(c->pixels) != argb(std::get<BoardDocument::Picture>(q).pixels))
                return where + QStringLiteral("another picture");
        } else if (const auto* f = std::get_if<BoardDocument::Fill>(&p)) {
            const auto& g = std::get<BoardDocument::Fill>(q);
            if (f->colour != g.colour || !sameBand(f->band, g.band))
                return where + QStringLiteral("another fill");
        }
    }
    return {};
}

// One file with a part of every kind: the fixture the damage table breaks.
struct Sample {
    QByteArray bitmap;
    QByteArray file;
    Layout layout;
};

// Built once and then shared, so every row breaks the same bytes; callers copy before they change
// anything. Text and target are both set so that the file has a TEXT and a GOAL part for the
// tables to damage.
const Sample& sample()
{
    static const Sample s = [] {
        const BoardKind& kind = BoardKind::standard();
        Board board;
        board.setBitmap(Pictures::boardFor(kind));
        drawScene(board, kind, Scene::Everything);
        Task task = taskOf(board, kind);
        task.text = QStringLiteral("Spanne ein Dreieck mit der Fläche 3/8.");
        // The share 3/8 that the text asks for, with no length given.
        task.target = Target{Target::Area::Share, 3, 8, std::nullopt, 3, true};
        Sample out;
        out.bitmap = pictureFile(board, kind);
        out.file = OwnTaskFile::write(out.bitmap, task);
        out.layout = layoutOf(out.file, out.bitmap.size());
        return out;
    }();
    return s;
}

// The first record of the sample's document: its base picture.
QByteArray baseRecord()
{
    // The document part begins with a 4-byte count of operations, and each record with one byte
    // for its kind and 4 bytes for its length. So the first record starts at 4, its length stands
    // at 5, and it takes 5 bytes more than that length says.
    const Sample& s = sample();
    const auto& docu = s.layout.part("DOCU");
    return s.file.mid(docu.payload + 4, 5 + get32(s.file, docu.payload + 5));
}

// The base record of a board whose base is not the plain board: the
// photograph with a red square on it, kept as its changed pixels.
QByteArray changedBaseRecord()
{
    // A deep copy, so the red square does not reach the shared board picture. The painter is a
    // temporary that ends with its statement, so the painting is finished before the image is
    // handed to the board.
    QImage base = Pictures::board().copy();
    QPainter(&base).fillRect(QRect(100, 120, 40, 30), Qt::red);
    Board board;
    board.setBitmap(base);
    const QByteArray bitmap = pictureFile(board, BoardKind::standard());
    const QByteArray file = OwnTaskFile::write(bitmap, taskOf(board, BoardKind::standard()));
    const Layout l = layoutOf(file, bitmap.size());
    const auto& docu = l.part("DOCU");
    return file.mid(docu.payload + 4, 5 + get32(file, docu.payload + 5));
}

QString temporaryFile(const QByteArray& bytes, const char* extension = "bmp")
{
    // The directory lives until the program ends, because the data functions write files that the
    // tests open only later. The counter gives each file its own name, task1.bmp, task2.bmp and so
    // on, so no row overwrites another.
    static QTemporaryDir dir;
    static int count = 0;
    return writeFile(dir.filePath(QStringLiteral("task%1.%2").arg(++count).arg(extension)), bytes);
}

// What ImageMagick reads of a bitmap: its size and its pixels as RGB bytes,
// and what it complained of.
struct Seen {
    QByteArray size;
    QByteArray pixels;
    QByteArray complaints;
};

Seen imageMagick(const QString& path)
{
    // Each program is waited for before its output is read. If one fails to start or to finish,
    // its output stays short or empty and the comparison of sizes or pixels in the test fails.
    Seen seen;
    QProcess identify;
    identify.start(QStringLiteral("identify"),
                   {QStringLiteral("-format"), QStringLiteral("%w %h %m"), path});
    identify.waitForFinished();
    seen.size = identify.readAllStandardOutput();
    seen.complaints = identify.readAllStandardError();
    QProcess convert;
    convert.start(QStringLiteral("convert"),
                  {path, QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("rgb:-")});
    convert.waitForFinished();
    seen.pixels = convert.readAllStandardOutput();
    seen.complaints += convert.readAllStandardError();
    return seen;
}

QByteArray rgbBytes(const QImage& image)
{
    // Rows are copied one by one because QImage pads each to a multiple of 4 bytes: 601 pixels
    // take 1803 bytes but are stored in 1804. The raw output it is compared with has no such
    // padding.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    return bytes;
}
} // namespace

// The macro has to stand in the global namespace and after the definition of Scene, hence its
// place here and not with the others at the top.
Q_DECLARE_METATYPE(Scene)

class OwnTaskFileTests : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then the test of the same name once for
    // each row it added. The pairing is by name, so both have to be renamed together.
    void roundTrip_data();
    void roundTrip();
    void bitmapReadersSeeThePictureAlone();
    void brokenBlocksGiveThePictureAlone_data();
    void brokenBlocksGiveThePictureAlone();
    void picturesWithoutBlockReadWithoutComplaint_data();
    void picturesWithoutBlockReadWithoutComplaint();
    void laterVersionsCanAddParts();
    void documentsBeyondTheLimitsAreLeftOut();
    void hostileBlockWithinTheLimitsStaysQuick_data();
    void hostileBlockWithinTheLimitsStaysQuick();
};

// Each scene has a row of its own on the standard board, so a failure points to one kind of
// operation. The last rows draw everything on each kind of board there is, and a new kind joins
// them by being in BoardKind::all.
void OwnTaskFileTests::roundTrip_data()
{
    QTest::addColumn<const BoardKind*>("kind");
    QTest::addColumn<Scene>("scene");
    QTest::addColumn<Role>("role");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withTarget");

    const BoardKind* standard = &BoardKind::standard();
    // A line break and characters of two and three bytes in UTF-8, such as ä with two and € with
    // three, so a length counted in characters instead of bytes would show.
    const QString umlauts = QStringLiteral("Wie groß ist die Fläche?\nÄpfel, Öl, Übung: ß ẞ € ½");
    QTest::newRow("snapped bands")
        << standard << Scene::SnappedBands << Role::PupilsBands << QString() << false;
    QTest::newRow("free band") << standard << Scene::FreeBand << Role::PupilsBands << umlauts
                               << false;
    QTest::newRow("filled band") << standard << Scene::FilledBand << Role::TeachersFigure << umlauts
                                 << true;
    QTest::newRow("corner moved") << standard << Scene::MovedCorner << Role::PupilsBands
                                  << QString() << true;
    QTest::newRow("band removed") << standard << Scene::RemovedBand << Role::PupilsBands
                                  << QStringLiteral("x") << false;
    QTest::newRow("figure and guide lines")
        << standard << Scene::FigureAndGuideLines << Role::TeachersFigure << umlauts << true;
    QTest::newRow("text on the board")
        << standard << Scene::TextOnBoard << Role::PupilsBands << umlauts << false;
    QTest::newRow("hatch") << standard << Scene::Hatch << Role::PupilsBands << QString() << false;
    QTest::newRow("copied picture")
        << standard << Scene::CopiedPicture << Role::PupilsBands << QString() << false;
    for (const BoardKind* kind : BoardKind::all())
        QTest::newRow(qPrintable(QStringLiteral("everything on %1").arg(kind->id())))
            << kind << Scene::Everything << Role::TeachersFigure << umlauts << true;
}

void OwnTaskFileTests::roundTrip()
{
    QFETCH(const BoardKind*, kind);
    QFETCH(Scene, scene);
    QFETCH(Role, role);
    QFETCH(QString, text);
    QFETCH(bool, withTarget);

    Board board;
    board.setBitmap(Pictures::boardFor(*kind));
    drawScene(board, *kind, scene);
    Task task = taskOf(board, *kind);
    task.role = role;
    task.text = text;
    if (withTarget)
        task.target =
            Target{Target::Area::Units, 5, 2, OwnTaskFile::Length{{{1, 4}, {2, 3}}, 2}, 3, true};
    // Checked before writing, because a document beyond the limits would be left out without a
    // problem being reported, and the comparison below would then fail far from the cause.
    QVERIFY(OwnTaskFile::fits(task));
    const QByteArray bitmap = pictureFile(board, *kind);
    const QByteArray file = OwnTaskFile::write(bitmap, task);
    // The bitmap as before, but for the file size in its header.
    QCOMPARE(file.left(2), QByteArray("BM"));
    // The size field counts the block as well. It takes bytes 2 to 5, which is why the comparison
    // with the plain bitmap goes on from byte 6.
    QCOMPARE(get32(file, 2), quint32(file.size()));
    QCOMPARE(file.mid(6, bitmap.size() - 6), bitmap.mid(6));

    const QString path = temporaryFile(file);
    // The bytes in memory and the same bytes on disk go through the two ways of reading and must
    // give the same result.
    for (const OwnTaskFile::Reading& reading :
         {OwnTaskFile::read(file), OwnTaskFile::readFile(path)}) {
        QCOMPARE(reading.problem, Problem::None);
        // Returns from the test if there is no task, so the lines after it can follow the pointer.
        QVERIFY2(reading.task, qPrintable(reading.reason));
        QCOMPARE(reading.task->kind, kind);
        QCOMPARE(reading.task->role, role);
        QCOMPARE(reading.task->text, text);
        QCOMPARE(reading.task->target, task.target);
        const BoardDocument& document = reading.task->document;
        QCOMPARE(difference(document, task.document), QString());
        // Drawing the read document again must give the board's own bitmap pixel for pixel, not
        // merely an equal list of operations.
        QCOMPARE(document.render(), board.bitmap());
        // New bands go on from the last one read.
        QCOMPARE(document.lastBand(), int(document.bands().size()));
    }
    // A teacher's task opens with its bands as the figure: the same board,
    // nothing to pick.
    if (role == Role::TeachersFigure) {
        // The bands turn into lines of the figure: none is left in the list of bands, yet the
        // drawing stays the same.
        const BoardDocument figure = OwnTaskFile::asTaskFigure(task.document);
        QVERIFY(figure.bands().empty());
        QCOMPARE(figure.render(), board.bitmap());
    }
    // The picture opens as before.
    const auto opened = BitmapFile::open(path);
    QVERIFY(opened);
    QCOMPARE(*opened, savedPicture(board));
}

void OwnTaskFileTests::bitmapReadersSeeThePictureAlone()
{
    const Sample& s = sample();
    const QString withBlock = temporaryFile(s.file);
    const QString alone = temporaryFile(s.bitmap);

    // The format is named so that the reader does not have to guess it from the content or the
    // file name.
    QImageReader qt(withBlock, "bmp");
    const QImage picture = qt.read();
    QVERIFY2(!picture.isNull(), qPrintable(qt.errorString()));
    QCOMPARE(picture, QImage(alone, "bmp"));

    // Asked only after the check through Qt, so that part still counts on machines without these
    // programs.
    if (QStandardPaths::findExecutable(QStringLiteral("convert")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("identify")).isEmpty())
        QSKIP("ImageMagick is not installed");
    const Seen seen = imageMagick(withBlock);
    const Seen before = imageMagick(alone);
    QVERIFY2(seen.size.startsWith("601 601 BMP"), seen.size.constData());
    QCOMPARE(seen.size, before.size);
    QCOMPARE(seen.complaints, QByteArray());
    // 601 rows of 601 pixels with 3 bytes each are 1083603 bytes. Checked on its own so that two
    // empty outputs cannot pass as equal.
    QCOMPARE(seen.pixels.size(), qsizetype(601) * 601 * 3);
    QCOMPARE(seen.pixels, before.pixels);
    QVERIFY(seen.pixels == rgbBytes(picture));
}

// Each row is a whole file and the one problem it must be reported with. Cut, damaged, too large
// and of a later version are kept apart, so where a file breaks several rules the order of the
// reader's checks shows in the expected value.
void OwnTaskFileTests::brokenBlocksGiveThePictureAlone_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Problem>("problem");

    const Sample& s = sample();
    const Layout& l = s.layout;
    const qsizetype b = l.block;
    const qsizetype end = s.file.size();

    // Cut at every boundary of the block and within each part.
    std::vector<std::pair<QString, qsizetype>> cuts = {
        {QStringLiteral("one byte of the block"), b + 1},
        {QStringLiteral("after the magic"), b + 8},
        {QStringLiteral("inside the head"), b + 14},
        {QStringLiteral("after the head"), b + 20},
        {QStringLiteral("before the checksum"), l.checksum},
        {QStringLiteral("inside the checksum"), end - 1},
    };
    for (const auto& p : l.parts) {
        cuts.push_back({QStringLiteral("before %1").arg(QString::fromLatin1(p.id)), p.at});
        cuts.push_back(
            {QStringLiteral("inside %1").arg(QString::fromLatin1(p.id)), p.payload + p.length / 2});
    }
    for (const auto& [name, at] : cuts)
        QTest::newRow(qPrintable(QStringLiteral("cut %1").arg(name)))
            << s.file.left(at) << Problem::Cut;

    // A byte changed in each part: the checksum no longer fits.
    for (const auto& p : l.parts) {
        QByteArray flipped = s.file;
        // Exclusive or with a bit that is set always changes the byte, whatever it was. The
        // checksum is left as it is, which is the whole point of these rows.
        flipped[p.payload + p.length / 3] = char(flipped[p.payload + p.length / 3] ^ 0x10);
        QTest::newRow(qPrintable(QStringLiteral("byte changed in %1").arg(QString(p.id))))
            << flipped << Problem::Damaged;
    }

    QByteArray version = s.file;
    // The checksum is not renewed here, so a later version has to be recognised before the
    // checksum is tested; otherwise this row would come out as damaged. Version 0 is sealed anew
    // and is refused for its number alone.
    set16(version, b + 8, 2);
    QTest::newRow("version 2") << version << Problem::LaterVersion;
    set16(version, b + 8, 0);
    QTest::newRow("version 0") << resealed(version, b) << Problem::Damaged;

    // Lengths and counts that lie, the checksum made to fit.
    QByteArray lie = s.file;
    // 100 bytes more than there are from the start of the block to the end of the file. These
    // three rows change the length itself and are not sealed again.
    set32(lie, b + 12, quint32(end - b + 100));
    QTest::newRow("block longer than the file") << lie << Problem::Cut;
    set32(lie, b + 12, 0xfffffff0u);
    QTest::newRow("block of 4 GB") << lie << Problem::TooLarge;
    set32(lie, b + 12, 10);
    QTest::newRow("block shorter than its head") << lie << Problem::Damaged;
    lie = s.file;
    set32(lie, b + 16, get32(lie, b + 16) + 1);
    QTest::newRow("one part more than there are") << resealed(lie, b) << Problem::Damaged;
    // The count is taken from the untouched file, since lie already holds one part too many from
    // the row before.
    set32(lie, b + 16, get32(s.file, b + 16) - 1);
    QTest::newRow("one part fewer than there are") << resealed(lie, b) << Problem::Damaged;
    set32(lie, b + 16, 0xffffffffu);
    QTest::newRow("4 billion parts") << resealed(lie, b) << Problem::TooLarge;
    lie = s.file;
    set32(lie, l.part("TEXT").at + 8, 0x7fffffff);
    QTest::newRow("part longer than the block") << resealed(lie, b) << Problem::Damaged;

    // Puts another payload into the document part of the sample. The control row further down is
    // made in the same way and reads without a problem, so the rows around it fail for their
    // payload.
    const auto docu = [&](const QByteArray& payload) {
        return withPart(s.file, l, "DOCU", payload);
    };
    const QByteArray base = baseRecord();
    const QPoint p1(53, 43), p2(182, 172);
    // Only one record is held, but the number claimed is itself beyond the limit, so this is too
    // large and not merely a wrong count like the two rows after it.
    QTest::newRow("4 billion operations")
        << docu(documentPart({base}, 0xffffffffu)) << Problem::TooLarge;
    QTest::newRow("more operations than held")
        << docu(documentPart({base, lineRecord(1, p1, p2)}, 3)) << Problem::Damaged;
    QTest::newRow("fewer operations than held")
        << docu(documentPart({base, lineRecord(1, p1, p2)}, 1)) << Problem::Damaged;
    QTest::newRow("no operations") << docu(documentPart({}, 0)) << Problem::Damaged;
    QTest::newRow("no base picture")
        << docu(documentPart({lineRecord(1, p1, p2)}, 1)) << Problem::Damaged;
    QTest::newRow("a second base picture")
        << docu(documentPart({base, base}, 2)) << Problem::Damaged;
    // Bands have to appear as 1, 2, 3 and so on. Here the first band in the document calls itself
    // 2.
    QTest::newRow("band out of order")
        << docu(documentPart({base, lineRecord(2, p1, p2)}, 2)) << Problem::Damaged;
    QTest::newRow("figure line of a band")
        << docu(documentPart({base, lineRecord(1, p1, p2, 3, 1)}, 2)) << Problem::Damaged;
    // A kind this version does not know is put down to a later version, whereas a known kind with
    // impossible values, as in the row before, is damage.
    QTest::newRow("line of an unknown kind")
        << docu(documentPart({base, lineRecord(0, p1, p2, 3, 7)}, 2)) << Problem::LaterVersion;
    QTest::newRow("operation of an unknown kind")
        << docu(documentPart({base, record(99, {})}, 2)) << Problem::LaterVersion;
    QTest::newRow("line far off the board")
        << docu(documentPart({base, lineRecord(1, p1, QPoint(1 << 30, 5))}, 2)) << Problem::Damaged;
    QTest::newRow("record longer than the part")
        << docu(documentPart({base, lineRecord(1, p1, p2).left(20)}, 2)) << Problem::Damaged;
    // The record is put together by hand: its kind 6, the length 8, then the band and the colour,
    // 13 bytes in all. It names band 1, but no line of that band comes after it.
    QByteArray fill(1, char(6));
    HandmadeBmp::append32(fill, 8);
    HandmadeBmp::append32(fill, 1);
    HandmadeBmp::append32(fill, 0xff00ff00u);
    QTest::newRow("fill before no band") << docu(documentPart({base, fill}, 2)) << Problem::Damaged;
    // Thousands of lines across the whole board, each within the limits,
    // together far too much to draw.
    QList<QByteArray> heavy{base};
    // Adds 1999 lines to the base picture, 2000 operations altogether. Their ends vary between y =
    // 594 and y = 600, and each is 2000 wide.
    for (int i = 1; i < 2000; ++i)
        heavy.append(lineRecord(1, QPoint(0, 0), QPoint(600, 600 - i % 7), 2000));
    QTest::newRow("too much to draw")
        << docu(documentPart(heavy, quint32(heavy.size()))) << Problem::TooLarge;
    // The payload is four 32-bit numbers and one byte for the style, 17 bytes. At eight boards for
    // each hatch, 1100 of them count as 8800 boards of painting.
    QByteArray hatch;
    for (quint32 v : {300u, 300u, 0xff000000u, 0xff0000ffu})
        HandmadeBmp::append32(hatch, v);
    hatch.append(char(2));
    const QList<QByteArray> hatches =
        QList<QByteArray>{base} + QList<QByteArray>(1100, record(4, hatch));
    QTest::newRow("too many hatches")
        << docu(documentPart(hatches, quint32(hatches.size()))) << Problem::TooLarge;

    // The base picture and its changed pixels lying about their size: a
    // picture record is its reference (byte 5), width and height, where its
    // changes lie (10, 14) and their size (18, 20) and length (22).
    const QByteArray changedBase = changedBaseRecord();
    // The control row: the record as it was written has to read whole, or the altered copies below
    // would prove nothing.
    QTest::newRow("changed base picture read")
        << docu(documentPart({changedBase}, 1)) << Problem::None;
    QByteArray big = changedBase;
    set16(big, 6, 60000);
    QTest::newRow("base picture 60000 wide") << docu(documentPart({big}, 1)) << Problem::TooLarge;
    QByteArray shifted = changedBase;
    set32(shifted, 10, 590); // the changed pixels beyond the picture's right edge
    QTest::newRow("changes outside the picture")
        << docu(documentPart({shifted}, 1)) << Problem::Damaged;
    QByteArray png = changedBase;
    // Raises the stated width of the changed pixels by one and leaves the stored pixels alone, so
    // the two no longer agree.
    set16(png, 18, quint16(get16(png, 18) + 1));
    QTest::newRow("changed pixels of another size")
        << docu(documentPart({png}, 1)) << Problem::Damaged;

    // The part is a 16-bit number for the board and one byte for the role. The board is known here
    // but contradicts the mark in the bitmap's header, so it is damage, while 999 further down is
    // unknown and taken for a later version.
    QByteArray task;
    HandmadeBmp::append16(task, 7); // a 7 x 7 board, but the bitmap is marked 5 x 5
    task.append(char(0));
    QTest::newRow("board not the bitmap's")
        << withPart(s.file, l, "TASK", task) << Problem::Damaged;
    task.clear();
    HandmadeBmp::append16(task, 999);
    task.append(char(0));
    QTest::newRow("board of an unknown kind")
        << withPart(s.file, l, "TASK", task) << Problem::LaterVersion;
    // The bytes 05 00 are the board 5, least significant byte first, which agrees with the bitmap.
    // Only the role 9 is unknown.
    QTest::newRow("maker unknown")
        << withPart(s.file, l, "TASK", QByteArray::fromHex("050009")) << Problem::LaterVersion;
    // The word is in Latin-1, where ö and ß are single bytes that do not form valid UTF-8. The
    // literal is split because the e would otherwise be read as another digit of the escape before
    // it.
    QTest::newRow("text no UTF-8") << withPart(s.file, l, "TEXT",
                                               QByteArray("Gr\xf6\xdf"
                                                          "e"))
                                   << Problem::Damaged;
    QTest::newRow("text too long")
        << withPart(s.file, l, "TEXT", QByteArray(70000, 'a')) << Problem::TooLarge;
    // Starts from the sample's own target so that all its other fields stay valid. Two 32-bit
    // words are cleared to make the whole denominator 0.
    QByteArray target = s.file.mid(l.part("GOAL").payload, l.part("GOAL").length);
    set32(target, 9, 0);
    set32(target, 13, 0); // the denominator 0
    QTest::newRow("target divides by 0") << withPart(s.file, l, "GOAL", target) << Problem::Damaged;
}

void OwnTaskFileTests::brokenBlocksGiveThePictureAlone()
{
    QFETCH(QByteArray, file);
    QFETCH(Problem, problem);

    const QString path = temporaryFile(file);
    for (const OwnTaskFile::Reading& reading :
         {OwnTaskFile::read(file), OwnTaskFile::readFile(path)}) {
        // The reading must give the expected problem in memory and from disk alike, with no task
        // and with a reason to show, except in the control row.
        QCOMPARE(reading.problem, problem);
        // A control row reads whole, so that the rows around it fail for
        // what they change alone.
        QCOMPARE(bool(reading.task), problem == Problem::None);
        QCOMPARE(reading.reason.isEmpty(), problem == Problem::None);
    }
    // Whatever became of the block, the picture is the one saved.
    const auto opened = BitmapFile::open(path);
    QVERIFY(opened);
    // Every row keeps the sample's bitmap in front, even where the document was replaced. The
    // control row therefore also shows that a document is accepted without being compared with the
    // picture.
    QCOMPARE(*opened, QImage::fromData(sample().bitmap, "bmp").convertToFormat(Canvas::kFormat));
}

void OwnTaskFileTests::picturesWithoutBlockReadWithoutComplaint_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<const BoardKind*>("kind");

    // Saved by the program before its files carried a block: the isometric
    // board with a band, a figure and a text, marked in the header.
    QTest::newRow("own task from before")
        << QStringLiteral(PINNWERK_FIXTURES "/own_task_before_blocks.bmp")
        << &BoardKind::isometric();

    QImage painted(40, 30, QImage::Format_RGB32);
    painted.fill(Qt::darkCyan);
    QByteArray qtBmp;
    QBuffer buffer(&qtBmp);
    buffer.open(QIODevice::WriteOnly);
    painted.save(&buffer, "BMP");
    QTest::newRow("bitmap written by Qt") << temporaryFile(qtBmp) << &BoardKind::standard();
    // Some programs pad a bitmap with a few bytes after its rows.
    QTest::newRow("padded after the rows")
        << temporaryFile(qtBmp + QByteArray(2, '\0')) << &BoardKind::standard();
    // These bytes do not begin like a block, so they are taken for somebody else's and not
    // reported as damage.
    QTest::newRow("other bytes after the rows")
        << temporaryFile(qtBmp + QByteArray("some other program's data")) << &BoardKind::standard();
    // Each row of three one-byte pixels is padded to four, so the eight bytes are two rows: 0, 1,
    // 0 and 1, 0, 1 as places in the colour table, each followed by a zero.
    QByteArray indexed =
        HandmadeBmp::file(3, 2, 8, BmpCodec::kRgb, {qRgb(9, 9, 9), qRgb(200, 0, 0)},
                          QByteArray::fromHex("0001000001000100"));
    QTest::newRow("8 bits with a colour table") << temporaryFile(indexed) << &BoardKind::standard();
    QByteArray png;
    QBuffer pngBuffer(&png);
    pngBuffer.open(QIODevice::WriteOnly);
    painted.save(&pngBuffer, "PNG");
    QTest::newRow("a PNG picture") << temporaryFile(png, "png") << &BoardKind::standard();
}

void OwnTaskFileTests::picturesWithoutBlockReadWithoutComplaint()
{
    QFETCH(QString, path);
    QFETCH(const BoardKind*, kind);

    const QByteArray bytes = readAll(path);
    // Without this check a missing fixture would give no bytes, and no bytes would look just like
    // a picture without a block.
    QVERIFY(!bytes.isEmpty());
    for (const OwnTaskFile::Reading& reading :
         {OwnTaskFile::read(bytes), OwnTaskFile::readFile(path)}) {
        QCOMPARE(reading.problem, Problem::None);
        QVERIFY(!reading.task);
        QCOMPARE(reading.reason, QString());
    }
    QVERIFY(BitmapFile::open(path));
    // Compares addresses, since each kind is one shared object. A picture without a mark, the PNG
    // included, counts as the standard board.
    QCOMPARE(&BoardKind::ofBitmapFile(bytes), kind);
}

void OwnTaskFileTests::laterVersionsCanAddParts()
{
    // A later version may add parts: one this version may skip is skipped,
    // one it must know makes the bands unreadable.
    const Sample& s = sample();
    // The new part is 17 bytes: its name, the flags, the length 5 and the text. It goes in just
    // before the checksum, so the offsets in the head still hold, but the block's length and the
    // number of parts have to grow with it before the block is sealed again.
    const auto added = [&](quint32 flags) {
        QByteArray file = s.file;
        QByteArray part("NEWS");
        HandmadeBmp::append32(part, flags);
        HandmadeBmp::append32(part, 5);
        part += "hallo";
        file.insert(s.layout.checksum, part);
        set32(file, s.layout.block + 12, get32(file, s.layout.block + 12) + quint32(part.size()));
        set32(file, s.layout.block + 16, get32(file, s.layout.block + 16) + 1);
        return resealed(file, s.layout.block);
    };
    const OwnTaskFile::Reading skipped = OwnTaskFile::read(added(0));
    QCOMPARE(skipped.problem, Problem::None);
    QVERIFY(skipped.task);
    QCOMPARE(difference(skipped.task->document, OwnTaskFile::read(s.file).task->document),
             QString());
    // The same part with flag 1 is one the reader must know, so it may not be passed over.
    QCOMPARE(OwnTaskFile::read(added(1)).problem, Problem::LaterVersion);

    // Fields added to the end of a part are skipped too.
    const auto& task = s.layout.part("TASK");
    // Four bytes more after the fields that are known. The reader must take what it knows from the
    // front and not insist on an exact length.
    const QByteArray longer =
        withPart(s.file, s.layout, "TASK", s.file.mid(task.payload, task.length) + "more");
    QVERIFY(OwnTaskFile::read(longer).task);
}

void OwnTaskFileTests::documentsBeyondTheLimitsAreLeftOut()
{
    // A document at the limit is carried whole; one operation more and the
    // file keeps everything but the document, which its picture still shows.
    const BoardKind& kind = BoardKind::standard();
    Board board;
    board.setBitmap(Pictures::boardFor(kind));
    board.beginBand(true);
    board.setPenColor(Qt::blue);
    board.moveTo(kind.pins()[0]);
    // The base picture is the first operation and each lineTo adds one, so starting at 1 ends
    // exactly at the limit. The line goes back and forth between pins 1 and 0.
    for (int i = 1; i < OwnTaskFile::kMostOperations; ++i)
        board.lineTo(kind.pins()[size_t(i % 2)]);
    Task task = taskOf(board, kind);
    task.text = QStringLiteral("Übung");
    QVERIFY(OwnTaskFile::fits(task));
    const QByteArray bitmap = pictureFile(board, kind);
    const OwnTaskFile::Reading whole = OwnTaskFile::read(OwnTaskFile::write(bitmap, task));
    QVERIFY2(whole.task, qPrintable(whole.reason));
    QCOMPARE(whole.task->document.operationCount(), OwnTaskFile::kMostOperations);

    // The one operation too many. The bitmap is not made again, since only the block is looked at
    // from here on.
    board.lineTo(kind.pins()[3]);
    task.document = board.document();
    QVERIFY(!OwnTaskFile::fits(task));
    const OwnTaskFile::Reading beyond = OwnTaskFile::read(OwnTaskFile::write(bitmap, task));
    // Leaving out the document is not an error of the file: the task is there, with its text, and
    // only its document is empty.
    QCOMPARE(beyond.problem, Problem::None);
    QVERIFY(beyond.task);
    QVERIFY(beyond.task->document.isEmpty());
    QCOMPARE(beyond.task->text, QStringLiteral("Übung"));

    // A text beyond the limit keeps its beginning, cut between characters.
    const QString umlauts(OwnTaskFile::kMostTextBytes, QChar(0xe4)); // ä, two bytes each
    task.text = QLatin1Char('x') + umlauts;                          // the limit falls within an ä
    const OwnTaskFile::Reading longText = OwnTaskFile::read(OwnTaskFile::write(bitmap, task));
    QVERIFY2(longText.task, qPrintable(longText.reason));
    QCOMPARE(longText.task->text,
             QLatin1Char('x') + umlauts.left(OwnTaskFile::kMostTextBytes / 2 - 1));

    // A document that does not begin with its picture is not carried either.
    BoardDocument bare;
    bare.addSegment({Kind::Band, bare.newBand(), QPoint(1, 1), QPoint(9, 9), 0xff000000u, 1, true});
    task.document = bare;
    QVERIFY(!OwnTaskFile::fits(task));
}

// The rows hold only records that are valid and stay within the limits, so the reader has to
// accept each and the time is all that is in question. Each row spends the allowance on another
// kind of work.
void OwnTaskFileTests::hostileBlockWithinTheLimitsStaysQuick_data()
{
    QTest::addColumn<QList<QByteArray>>("records");

    // As much of the costliest operations as the limits let through.
    const qint64 board = qint64(600) * 601;
    const qint64 budget = OwnTaskFile::kMostPaintBoards * board - board; // the base is drawn too
    QList<QByteArray> lines{baseRecord()};
    // Each line is counted as one board, so there is one line fewer than the boards allowed, the
    // base picture taking the remaining one. The starting point moves down by a pixel each time,
    // so the lines are not all the same.
    for (qint64 spent = board; spent <= budget; spent += board)
        lines.append(lineRecord(1, QPoint(0, int(lines.size() % 600)), QPoint(600, 600), 9));
    QTest::newRow("wide lines across the board") << lines;

    QList<QByteArray> many{baseRecord()};
    while (many.size() < OwnTaskFile::kMostOperations) {
        const int i = int(many.size());
        // Short diagonals set side by side, 590 to a row and the rows 17 pixels apart: number 600
        // starts at (10, 17) and ends at (19, 26). Here the number of operations is the limit
        // reached, not the painting.
        many.append(
            lineRecord(1, QPoint(i % 590, i / 590 * 17), QPoint(i % 590 + 9, i / 590 * 17 + 9), 3));
    }
    QTest::newRow("as many short lines as may be") << many;

    QList<QByteArray> hatches{baseRecord()};
    QByteArray hatch;
    for (quint32 v : {300u, 300u, 0xff000000u, 0xff0000ffu})
        HandmadeBmp::append32(hatch, v);
    hatch.append(char(1));
    for (qint64 spent = 8 * board; spent <= budget; spent += 8 * board)
        hatches.append(record(4, hatch)); // a hatch counts eight boards
    QTest::newRow("hatches of the whole board") << hatches;

    // Closed bands around the whole board, each filled.
    QList<QByteArray> fills{baseRecord()};
    const QPoint corners[] = {QPoint(0, 0), QPoint(599, 0), QPoint(599, 600), QPoint(0, 0)};
    qint64 spent = board;
    for (int band = 1; band <= OwnTaskFile::kMostBands; ++band) {
        const qint64 cost = board + 3 * board; // the fill, and three lines across
        // A band needs five records, its fill, a line of no length and three sides, so the loop
        // stops before either the painting or the number of operations would go over. The limit on
        // bands ends it at the latest.
        if (spent + cost > budget || fills.size() + 5 > OwnTaskFile::kMostOperations)
            break;
        spent += cost;
        QByteArray fill;
        HandmadeBmp::append32(fill, quint32(band));
        HandmadeBmp::append32(fill, 0xff00ff00u);
        // The fill has to stand before the first line of its band; a fill that no line of its band
        // follows counts as damage.
        fills.append(record(6, fill));
        fills.append(lineRecord(band, corners[0], corners[0]));
        for (int i = 0; i < 3; ++i)
            fills.append(lineRecord(band, corners[i], corners[i + 1], 1));
    }
    QTest::newRow("filled bands") << fills;
}

void OwnTaskFileTests::hostileBlockWithinTheLimitsStaysQuick()
{
#if defined(__SANITIZE_ADDRESS__)
    // Twelve times the ordinary 3000 ms is 36000, so this leaves a little room above the slowdown.
    constexpr qint64 kQuickMs = 40000; // the sanitizers slow drawing twelvefold
#else
    constexpr qint64 kQuickMs = 3000;
#endif
    // Reading and drawing stays well under the time a pupil would take for
    // a hang.
    QFETCH(QList<QByteArray>, records);
    const Sample& s = sample();
    const QByteArray file =
        withPart(s.file, s.layout, "DOCU", documentPart(records, quint32(records.size())));
    // Started after the file is put together, so only reading and drawing are timed. Drawing is
    // included because a document that reads quickly may still be slow to show.
    QElapsedTimer timer;
    timer.start();
    const OwnTaskFile::Reading reading = OwnTaskFile::read(file);
    QVERIFY2(reading.task, qPrintable(reading.reason));
    // The base picture counts as an operation, so the number equals that of all records. A reader
    // that dropped some to save time would fail here.
    QCOMPARE(reading.task->document.operationCount(), int(records.size()));
    QVERIFY(!reading.task->document.render().isNull());
    QVERIFY2(timer.elapsed() < kQuickMs, qPrintable(QString::number(timer.elapsed())));
    qInfo("%d operations read and drawn in %lld ms", int(records.size()), timer.elapsed());
}

int main(int argc, char** argv)
{
    // Has to be set before the application object is made, since that is when Qt chooses its
    // platform plugin. With the offscreen one the tests run without a display and can still paint
    // text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    OwnTaskFileTests tests;
    return QTest::qExec(&tests, argc, argv);
}
#include "test_own_task_file.moc"
