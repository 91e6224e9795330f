// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/tasks/own_task_file.h"

#include "model/texts/catalogue.h"

#include "model/board/pictures.h"
#include "model/errors.h"
#include "model/image/bmp_codec.h"
#include "model/image/canvas.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <type_traits>
#include <variant>

namespace OwnTaskFile {
namespace {
using Operation = BoardDocument::Operation;
using Segment = BoardDocument::Segment;

// The block's first bytes. The high first byte and the line ends tell a
// block from text and show a transfer that changed line ends.
constexpr std::array<char, 8> kMagic = {char(0x89), 'P', 'W', 'T', 'K', '\r', '\n', char(0x1a)};
// 8 + 2 + 2 + 4 + 4 bytes in that order, so the block size sits at offset 12 and the section count
// at offset 16, where block() fills them in at the end. The reader also accepts a longer header
// and skips what it does not know of it.
constexpr int kHeaderBytes = 20; // magic, version, header size, block size, section count
// The CRC-32 stands last and covers the bytes before it, header included. The block size counts
// these four bytes too.
constexpr int kChecksumBytes = 4;
constexpr quint32 kEssential = 1; // a reader that does not know the section cannot read the block

// An id has to be exactly four characters long: block() writes four bytes of it and readBlock()
// takes four before comparing.
constexpr char kTaskSection[] = "TASK";
constexpr char kTextSection[] = "TEXT";
constexpr char kTargetSection[] = "GOAL";
constexpr char kDocumentSection[] = "DOCU";

// These numbers are stored in the file, so an existing one must keep its value. A number that
// readDocument() does not know is refused as the work of a later version.
enum Record : quint8 {
    kReset = 1,
    kSegment = 2,
    kPatch = 3,
    kHatch = 4,
    kPicture = 5,
    kFill = 6,
};
// What a picture in a document is drawn over before its changed pixels.
enum Reference : quint8 { kWhite = 0, kBoardPicture = 1 };
// The file has its own numbers for the two patterns, so it does not depend on the values of Qt's
// brush styles.
enum HatchStyle : quint8 { kSolidHatch = 1, kCrossHatch = 2 };
// A flood fill visits each pixel several times over: a hatch counts as
// this many boards' worth of drawing.
constexpr qint64 kHatchBoards = 8;

// CRC-32 as zlib and PNG compute it.
quint32 crc32(const uchar* data, qsizetype size)
{
    // Built once, on the first call. Each entry is the result of eight bit steps for one byte
    // value: 128 is shifted down to 1 in seven steps, and the eighth turns it into 0xedb88320. The
    // loop below then needs one look-up per byte.
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting with all bits set makes leading zero bytes count. Together with the inversion at
    // the end, empty input gives 0.
    quint32 crc = 0xffffffffu;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

// Little-endian numbers, as in the bitmap around the block.
class Out {
public:
    void u8(quint8 v) { m_bytes.append(char(v)); }
    void u16(quint16 v) { put(v, 2); }
    void u32(quint32 v) { put(v, 4); }
    void i32(qint32 v) { put(quint32(v), 4); }
    void i64(qint64 v) { put(quint64(v), 8); }
    void bytes(QByteArrayView b) { m_bytes.append(b); }
    qsizetype size() const { return m_bytes.size(); }
    // Overwrites four bytes that were written before as a placeholder; it does not grow the
    // buffer, so at + 4 must not exceed size().
    void set32(qsizetype at, quint32 v)
    {
        for (int i = 0; i < 4; ++i)
            m_bytes[at + i] = char(v >> (8 * i));
    }
    QByteArray& data() { return m_bytes; }

private:
    // Lowest byte first: 0x0102 in two bytes becomes 02 01. Signed numbers arrive here as their
    // unsigned bit pattern, so a 32-bit -1 is stored as four bytes ff and In::i32() turns it back.
    void put(quint64 v, int count)
    {
        for (int i = 0; i < count; ++i)
            m_bytes.append(char(v >> (8 * i)));
    }
    QByteArray m_bytes;
};

// Why a block is not read, thrown while it is read and caught at the top.
struct Refusal {
    Problem problem;
    QString reason;
};

// A Refusal is no std::exception, so readWhole() needs a handler of its own for it to keep the
// problem and its reason.
[[noreturn]] void refuse(Problem problem, const QString& reason)
{
    throw Refusal{problem, reason};
}

[[noreturn]] void damaged(const char* what)
{
    refuse(Problem::Damaged, QString::fromLatin1(what));
}

// A cursor over bytes it does not own: the buffer must outlive both the cursor and the views that
// take() hands out. Reads go through need() first, so a field that is cut short throws a Refusal
// instead of reaching past the end.
class In {
public:
    explicit In(QByteArrayView bytes) : m_at(bytes.data()), m_left(bytes.size()) {}
    quint8 u8() { return quint8(get(1)); }
    quint16 u16() { return quint16(get(2)); }
    quint32 u32() { return quint32(get(4)); }
    qint32 i32() { return qint32(quint32(get(4))); }
    qint64 i64() { return qint64(get(8)); }
    // The count is 64 bits wide so that a 32-bit length from the file arrives unchanged and cannot
    // turn negative on the way.
    QByteArrayView take(qint64 count)
    {
        need(count);
        const QByteArrayView view(m_at, count);
        m_at += count;
        m_left -= count;
        return view;
    }
    qint64 left() const { return m_left; }

private:
    // Compares the count with what is left rather than moving the pointer first, so a huge count
    // cannot overflow it.
    void need(qint64 count) const
    {
        if (count < 0 || count > m_left)
            damaged("a field runs past the end of its part");
    }
    // The inner cast to quint8 matters where char is signed: without it a byte of 0xff would be
    // widened to a negative number and set the bits of the higher bytes too.
    quint64 get(int count)
    {
        need(count);
        quint64 v = 0;
        for (int i = 0; i < count; ++i)
            v |= quint64(quint8(m_at[i])) << (8 * i);
        m_at += count;
        m_left -= count;
        return v;
    }
    const char* m_at;
    qint64 m_left;
};

// Where a bitmap's pixel rows end, from its headers: only uncompressed rows
// have a known end, and only after it can a block stand.
std::optional<qint64> pixelEnd(QByteArrayView head)
{
    const auto h = BmpCodec::parse(head.data(), std::size_t(head.size()));
    // The limit of 2^40 pixels keeps the sum below far inside 64 bits: at 32 bits per pixel the
    // rows take about 2^42 bytes.
    if (!h || h->width <= 0 || h->rows() <= 0 || h->bpp == 0 || h->bpp > 32 ||
        (h->compression != BmpCodec::kRgb && h->compression != BmpCodec::kBitfields) ||
        qint64(h->width) * h->rows() > (qint64(1) << 40))
        return std::nullopt;
    // Bitmap rows are padded to a multiple of four bytes. With 10 x 10 pixels of 24 bits and an
    // offset of 54, a row of 30 bytes takes 32, and the pixels end at 54 + 320 = 374.
    return qint64(h->pixelOffset) + BmpCodec::rowBytes(h->width, h->bpp) * h->rows();
}

// The picture a document's picture is drawn over: the board of the kind,
// cut or widened with white to the size, or white.
QImage referencePicture(Reference reference, const BoardKind& kind, QSize size)
{
    // A new QImage has undefined pixels, so it is filled with white first. Where the board is
    // smaller than the size, the white stays.
    QImage picture(size, Canvas::kFormat);
    picture.fill(Qt::white);
    if (reference == kBoardPicture)
        copyPixels(Pictures::boardFor(kind), picture);
    return picture;
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Bild kann nicht gespeichert werden: %1"),
            {writer.errorString()});
    return bytes;
}

// What reading a document may still spend.
struct Budget {
    // Shared by the pictures of one document: both the finished pictures and their stored changes
    // are taken from it.
    qint64 picturePixels = kMostPicturePixels;
    qint64 paint = 0; // set once the board's size is known
    qint64 boardArea = 0;

    // Callers pay with the announced size before they create or decode a picture, so a small file
    // that promises huge pictures is refused before the memory is used.
    void spendPixels(qint64 pixels)
    {
        picturePixels -= pixels;
        if (picturePixels < 0)
            refuse(Problem::TooLarge, QStringLiteral("the pictures hold too many pixels"));
    }
    // One call costs at most one board's area, just as plan() caps a line's cost. The two counts
    // have to stay in step, or a block could be written that cannot be read again.
    void spendPaint(qint64 pixels)
    {
        paint -= std::min(pixels, boardArea);
        if (paint < 0)
            refuse(Problem::TooLarge, QStringLiteral("drawing the bands would take too long"));
    }
    // Pays board by board because spendPaint() caps a single call at one board: asking it for
    // eight boards at once would cost only one.
    void spendBoards(qint64 boards)
    {
        for (qint64 i = 0; i < boards; ++i)
            spendPaint(boardArea);
    }
};

// A line's cost: the box its spans are looked for in.
qint64 lineCost(const Segment& s)
{
    if (s.from == s.to)
        return 0; // a line of length zero draws nothing
    // The width is held between 1 and 2048 and gets 4 pixels of margin. A line from (10, 10) to
    // (40, 10) of width 3 counts as (30 + 7) * (0 + 7) = 259 pixels. The differences are taken in
    // 64 bits so that they cannot overflow.
    const qint64 width = std::clamp(s.width, 1, 2048) + 4;
    return (std::abs(qint64(s.to.x()) - s.from.x()) + width) *
           (std::abs(qint64(s.to.y()) - s.from.y()) + width);
}

// Used by both sides: plan() gives up on a document with a point outside, and readPoint() calls
// such a point damage. The limit itself still counts as within reach.
bool withinReach(QPoint p)
{
    return std::abs(p.x()) <= kMostCoordinate && std::abs(p.y()) <= kMostCoordinate;
}

// ---- Writing ----

// A document as it is written: its operations, with the bands numbered 1, 2,
// ... in the order they appear, or nothing when it cannot be carried.
struct Plan {
    // The pointers come from the document's operations() and are not owned here, so the document
    // must stay alive and unchanged while the plan is in use.
    std::vector<const Operation*> operations;
    // From the document's own band id to its number in the file: if the first line belongs to band
    // 7 and the next new one to band 3, they become 1 and 2.
    std::map<int, int> bandNumbers;
};

// Checks a document against the limits that readDocument() enforces, with costs counted at least
// as high as there. A change to a limit or a cost on one side needs the same change on the other.
// Without a result, fits() is false and block() leaves the document section out.
std::optional<Plan> plan(const BoardDocument& document)
{
    Plan p;
    const std::vector<const Operation*> all = document.operations();
    if (all.empty() || !std::holds_alternative<BoardDocument::Reset>(*all.front()) ||
        int(all.size()) > kMostOperations)
        return std::nullopt;
    const QSize size = document.size();
    if (size.width() < 1 || size.height() < 1 || size.width() > kMostPictureSide ||
        size.height() > kMostPictureSide)
        return std::nullopt;
    const qint64 area = qint64(size.width()) * size.height();
    qint64 pixels = 0;
    qint64 paint = 0;
    // Counts a picture towards both totals and is false when a side is too long. A null picture
    // has no pixels but still counts as one board of drawing.
    const auto picture = [&](const QImage& image) {
        if (image.width() > kMostPictureSide || image.height() > kMostPictureSide)
            return false;
        // On reading, readPicture() pays for the whole picture and readPng() again for the changed
        // part, which can be as large. A patch is paid for only once there, so its doubled count
        // errs on the high side.
        pixels += 2 * qint64(image.width()) * image.height(); // the picture and its change at most
        paint += area;
        return true;
    };
    for (size_t i = 0; i < all.size(); ++i) {
        const Operation& operation = *all[i];
        bool ok = true;
        if (const auto* reset = std::get_if<BoardDocument::Reset>(&operation)) {
            // Only the first operation may be a reset, and its picture must have the document's
            // size, because the reader derives the board's area, and with it the drawing budget,
            // from that picture.
            ok = i == 0 && reset->base.size() == size && picture(reset->base);
        } else if (const auto* s = std::get_if<Segment>(&operation)) {
            ok = withinReach(s->from) && withinReach(s->to) && s->width >= 0;
            if (s->kind == Segment::Kind::Band) {
                // The number is worked out before the entry is added, so the first band gets 1.
                // Later lines of the same band keep the number it already has.
                if (!p.bandNumbers.count(s->band))
                    p.bandNumbers.emplace(s->band, int(p.bandNumbers.size()) + 1);
            }
            paint += std::min(lineCost(*s), area);
        } else if (const auto* patch = std::get_if<BoardDocument::Patch>(&operation)) {
            // A patch must already be ARGB32 because readPng() returns that format, so it comes
            // back in the format it had. A null patch is allowed and is stored as an empty
            // picture.
            ok = withinReach(patch->at) &&
                 (patch->pixels.isNull() || patch->pixels.format() == QImage::Format_ARGB32) &&
                 picture(patch->pixels);
        } else if (const auto* hatch = std::get_if<BoardDocument::Hatch>(&operation)) {
            // Only these two patterns have a number in the file.
            ok = withinReach(hatch->seed) &&
                 (hatch->style == Qt::SolidPattern || hatch->style == Qt::CrossPattern);
            paint += kHatchBoards * area;
        } else if (const auto* copied = std::get_if<BoardDocument::Picture>(&operation)) {
            // Unlike a patch, a copied picture must not be null: readPicture() refuses a side
            // below 1.
            ok = !copied->pixels.isNull() && picture(copied->pixels);
        } else if (const auto* fill = std::get_if<BoardDocument::Fill>(&operation)) {
            // A fill stands just before its band's first line; one whose band
            // has no line draws nothing and is left out.
            const bool bandFollows = i + 1 < all.size() && [&] {
                const auto* next = std::get_if<Segment>(all[i + 1]);
                return next && next->kind == Segment::Kind::Band && next->band == fill->band;
            }();
            // The band has no number yet; its line, which is the next operation, gives it one. So
            // the fill gets the number after the last one used, which is what readDocument()
            // demands of it.
            if (bandFollows && !p.bandNumbers.count(fill->band)) {
                paint += area;
            } else {
                // The fill is not directly before its band's first line. If the band has lines
                // elsewhere, the file's order cannot express it and the document is not carried;
                // if it has none at all, the fill is skipped.
                const bool bandLater = std::any_of(all.begin() + i, all.end(), [&](auto* o) {
                    const auto* s = std::get_if<Segment>(o);
                    return s && s->kind == Segment::Kind::Band && s->band == fill->band;
                });
                if (bandLater || p.bandNumbers.count(fill->band))
                    return std::nullopt;
                continue;
            }
        }
        if (!ok)
            return std::nullopt;
        p.operations.push_back(&operation);
    }
    // The bands can only be counted now, after the whole pass. The drawing limit is a number of
    // boards, so it grows with the board's area.
    if (int(p.bandNumbers.size()) > kMostBands || pixels > kMostPicturePixels ||
        paint > kMostPaintBoards * area)
        return std::nullopt;
    return p;
}

// Width and height in two bytes each, then the length in four, then the PNG. A null picture is
// eight zero bytes, and readPng() turns them back into a null picture.
void writePng(Out& out, const QImage& image)
{
    if (image.isNull()) {
        out.u16(0);
        out.u16(0);
        out.u32(0);
        return;
    }
    const QByteArray png = encodePng(image);
    out.u16(quint16(image.width()));
    out.u16(quint16(image.height()));
    out.u32(quint32(png.size()));
    out.bytes(png);
}

// A picture of the document: the board of the kind it is drawn over and the
// pixels in which it differs, usually few.
void writePicture(Out& out, const QImage& image, const BoardKind& kind)
{
    // Brought to the canvas format first, so that it is compared with the reference in the same
    // format.
    const QImage picture = image.convertToFormat(Canvas::kFormat);
    // The writer always uses the board as the reference; the reader also understands white.
    out.u8(kBoardPicture);
    out.u16(quint16(picture.width()));
    out.u16(quint16(picture.height()));
    // The board's own picture, the usual base, is known without a search.
    const QImage& board = Pictures::boardFor(kind);
    // Stays without pixels when the picture equals the board. It then takes only the eight zero
    // bytes of an empty picture, and readPicture() hands out the shared board for it.
    BoardDocument::Patch changed;
    if (picture.size() != board.size() ||
        (picture.constBits() != board.constBits() && picture != board))
        changed = changedPixels(referencePicture(kBoardPicture, kind, picture.size()), picture);
    out.i32(changed.at.x());
    out.i32(changed.at.y());
    writePng(out, changed.pixels);
}

// The fields go into a buffer of their own first because their length stands before them. A record
// thus costs five bytes more than its fields: one for the type and four for the length.
void writeRecord(Out& out, quint8 type, const std::function<void(Out&)>& fields)
{
    Out record;
    fields(record);
    out.u8(type);
    out.u32(quint32(record.size()));
    out.bytes(record.data());
}

// The fields of each record must stand in the order in which readDocument() takes them; nothing in
// the file names them.
QByteArray documentSection(const Plan& p, const BoardKind& kind)
{
    Out out;
    // The number of operations in the plan, which can be smaller than the document's because fills
    // without a band are left out.
    out.u32(quint32(p.operations.size()));
    for (const Operation* operation : p.operations) {
        if (const auto* reset = std::get_if<BoardDocument::Reset>(operation)) {
            writeRecord(out, kReset, [&](Out& r) { writePicture(r, reset->base, kind); });
        } else if (const auto* s = std::get_if<Segment>(operation)) {
            writeRecord(out, kSegment, [&](Out& r) {
                r.u8(quint8(s->kind));
                r.u8(s->snapped ? 1 : 0);
                // A line outside the bands is written with band 0, whatever the segment holds,
                // because the reader takes another number there for damage.
                r.i32(s->kind == Segment::Kind::Band ? p.bandNumbers.at(s->band) : 0);
                r.i32(s->from.x());
                r.i32(s->from.y());
                r.i32(s->to.x());
                r.i32(s->to.y());
                r.u32(s->colour);
                r.i32(s->width);
            });
        } else if (const auto* patch = std::get_if<BoardDocument::Patch>(operation)) {
            writeRecord(out, kPatch, [&](Out& r) {
                r.i32(patch->at.x());
                r.i32(patch->at.y());
                writePng(r, patch->pixels);
            });
        } else if (const auto* hatch = std::get_if<BoardDocument::Hatch>(operation)) {
            writeRecord(out, kHatch, [&](Out& r) {
                r.i32(hatch->seed.x());
                r.i32(hatch->seed.y());
                r.u32(hatch->border);
                r.u32(hatch->brush);
                r.u8(hatch->style == Qt::SolidPattern ? kSolidHatch : kCrossHatch);
            });
        } else if (const auto* copied = std::get_if<BoardDocument::Picture>(operation)) {
            writeRecord(out, kPicture, [&](Out& r) { writePicture(r, copied->pixels, kind); });
        } else if (const auto* fill = std::get_if<BoardDocument::Fill>(operation)) {
            writeRecord(out, kFill, [&](Out& r) {
                // plan() keeps a fill only when its band's line follows, so the band has a number
                // here and at() finds it.
                r.i32(p.bandNumbers.at(fill->band));
                r.u32(fill->colour);
            });
        }
    }
    return out.data();
}

// The terms pair a radicand, at least 1, with a coefficient of either sign. A length without terms
// is valid.
bool validLength(const Length& length)
{
    return length.denominator >= 1 && int(length.terms.size()) <= kMostLengthTerms &&
           std::all_of(length.terms.begin(), length.terms.end(),
                       [](const auto& term) { return term.first >= 1; });
}

// Used on both sides, so block() refuses to write a target that readTarget() would call damaged.
// The upper limit for the corners is what their two bytes can hold.
bool validTarget(const Target& t)
{
    return t.numerator >= 0 && t.denominator >= 1 && t.corners >= 0 && t.corners <= 0xffff &&
           (!t.perimeter || validLength(*t.perimeter));
}

// Without a perimeter this gives 21 bytes. A perimeter adds 9 bytes and 16 for each term, so one
// with two terms makes 62. readTarget() takes the fields in the same order.
QByteArray targetSection(const Target& t)
{
    Out out;
    out.u8(quint8(t.area));
    out.i64(t.numerator);
    out.i64(t.denominator);
    out.u8(t.perimeter ? 1 : 0);
    if (t.perimeter) {
        out.i64(t.perimeter->denominator);
        out.u8(quint8(t.perimeter->terms.size()));
        for (const auto& [radicand, coefficient] : t.perimeter->terms) {
            out.i64(radicand);
            out.i64(coefficient);
        }
    }
    out.u16(quint16(t.corners));
    out.u8(t.closed ? 1 : 0);
    return out.data();
}

// ---- Reading ----

QImage readPng(In& in, Budget& budget, QSize* size = nullptr)
{
    const int width = in.u16();
    const int height = in.u16();
    const quint32 length = in.u32();
    const QByteArrayView png = in.take(length);
    // Reported even for an empty picture, before the checks below.
    if (size)
        *size = QSize(width, height);
    if (length == 0) {
        if (width != 0 || height != 0)
            damaged("a picture has a size but no pixels");
        return {};
    }
    // Checked before the pixels are paid for and before the decoder is started.
    if (width < 1 || height < 1 || width > kMostPictureSide || height > kMostPictureSide)
        refuse(Problem::TooLarge, QStringLiteral("a picture is too large"));
    budget.spendPixels(qint64(width) * height);
    // QBuffer needs a QByteArray, so the bytes are copied out of the view.
    QByteArray bytes = png.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // Only the PNG decoder is to be used; with detection on, the reader could pick another one by
    // the content.
    reader.setAutoDetectImageFormat(false);
    // The limit is in megabytes and applies to the decoded image, as a second barrier beside the
    // pixel budget.
    reader.setAllocationLimit(64);
    // Takes the size from the PNG's own header before decoding. The budget was charged with the
    // size in the record, so the two must agree.
    if (reader.size() != QSize(width, height))
        damaged("a picture is not of the size given for it");
    // A failed read gives a null image of size 0 x 0, which can't equal a size of at least 1 x 1,
    // so the comparison below catches it too.
    const QImage image = reader.read();
    if (image.size() != QSize(width, height))
        damaged("a picture cannot be decoded");
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage readPicture(In& in, const BoardKind& kind, Budget& budget)
{
    const quint8 reference = in.u8();
    const int width = in.u16();
    const int height = in.u16();
    const int x = in.i32();
    const QPoint at(x, in.i32());
    if (reference != kWhite && reference != kBoardPicture)
        refuse(Problem::LaterVersion, QStringLiteral("a picture is drawn over an unknown one"));
    if (width < 1 || height < 1 || width > kMostPictureSide || height > kMostPictureSide)
        refuse(Problem::TooLarge, QStringLiteral("a picture is too large"));
    budget.spendPixels(qint64(width) * height);
    QSize changedSize;
    // The changes must lie wholly within the picture: in one of 100 x 100 pixels, a change of 20 x
    // 20 at (90, 0) would reach to column 110 and is refused.
    const QImage changed = readPng(in, budget, &changedSize);
    if (!changed.isNull() && !QRect(0, 0, width, height).contains(QRect(at, changedSize)))
        damaged("a picture's changes lie outside it");
    // The board's own picture unchanged is shared with the program's.
    if (reference == kBoardPicture && changed.isNull() &&
        Pictures::boardFor(kind).size() == QSize(width, height))
        return Pictures::boardFor(kind);
    // Reached when there are changes, the reference is white or the size is not the board's. The
    // drawing goes to a fresh picture, so the program's shared board is left alone.
    QImage picture = referencePicture(Reference(reference), kind, QSize(width, height));
    if (!changed.isNull()) {
        Canvas canvas;
        canvas.setBitmap(picture);
        canvas.drawPatch(at, changed);
        picture = canvas.bitmap();
    }
    return picture;
}

QPoint readPoint(In& in)
{
    const int x = in.i32(); // before y: arguments are read in no fixed order
    const QPoint p(x, in.i32());
    if (!withinReach(p))
        damaged("a point lies far off the board");
    return p;
}

// Rebuilds a document by adding its operations in file order, and pays for each from the budget
// before adding it. A Refusal on the way throws away the half-built document, so the caller gets a
// whole one or none.
BoardDocument readDocument(In& in, const BoardKind& kind)
{
    const quint32 count = in.u32();
    if (count == 0)
        damaged("the document has no operations");
    if (count > quint32(kMostOperations))
        refuse(Problem::TooLarge, QStringLiteral("the document has %1 operations").arg(count));
    // Each operation takes at least its type and length.
    if (qint64(count) * 5 > in.left())
        damaged("the document announces more operations than it holds");

    BoardDocument document;
    Budget budget;
    // A fill stands before its band in the file, but it can only be applied once the band has a
    // line. It waits here for the next record, which must be that line.
    std::optional<BoardDocument::Fill> pendingFill;
    for (quint32 i = 0; i < count; ++i) {
        const quint8 type = in.u8();
        // Each record gets its own cursor, so a field that runs too far is refused at the record's
        // end and cannot reach into the next record.
        In record(in.take(in.u32()));
        // True in both wrong cases: the first record is no reset, or a later one is.
        if ((i == 0) != (type == kReset))
            damaged("the document does not begin with its picture, or begins again");
        if (pendingFill && type != kSegment)
            damaged("a fill stands before no band");
        switch (type) {
        case kReset: {
            const QImage base = readPicture(record, kind, budget);
            // Until the first picture is read, the board's area and the drawing budget are 0, so
            // this must come before the first payment. The base picture itself then costs one
            // board.
            budget.boardArea = qint64(base.width()) * base.height();
            budget.paint = kMostPaintBoards * budget.boardArea;
            budget.spendPaint(budget.boardArea);
            document.reset(base);
            break;
        }
        case kSegment: {
            Segment s;
            const quint8 kind = record.u8();
            const quint8 snapped = record.u8();
            s.band = record.i32();
            s.from = readPoint(record);
            s.to = readPoint(record);
            s.colour = record.u32();
            s.width = record.i32();
            // Checked before the cast, so the enum cannot take a value without a name. The check
            // counts on GuideLine being the last kind.
            if (kind > quint8(Segment::Kind::GuideLine))
                refuse(Problem::LaterVersion, QStringLiteral("a line of an unknown kind"));
            s.kind = Segment::Kind(kind);
            if (snapped > 1 || s.width < 0)
                damaged("a line has an unknown pen");
            if (s.kind == Segment::Kind::Band) {
                // Bands are numbered in the order they appear.
                if (s.band < 1 || s.band > document.lastBand() + 1)
                    damaged("a line belongs to a band out of order");
                // With lastBand() at 2, the numbers 1 to 3 pass, and 3 opens a new band. Because
                // numbers can't be skipped, the limit needs checking only here.
                if (s.band == document.lastBand() + 1) {
                    if (s.band > kMostBands)
                        refuse(Problem::TooLarge, QStringLiteral("too many bands"));
                    document.newBand();
                }
            } else if (s.band != 0) {
                damaged("a line of a figure belongs to a band");
            }
            // A line outside the bands has band 0, so it cannot follow a fill either.
            if (pendingFill && s.band != pendingFill->band)
                damaged("a fill stands before another band");
            s.snapped = snapped == 1;
            budget.spendPaint(lineCost(s));
            document.addSegment(s);
            if (pendingFill) {
                // Only now does the band have its first line. withFill() returns a new document,
                // which replaces the one built so far.
                document = document.withFill(pendingFill->band, pendingFill->colour);
                pendingFill.reset();
            }
            break;
        }
        case kPatch: {
            BoardDocument::Patch patch;
            patch.at = readPoint(record);
            patch.pixels = readPng(record, budget);
            budget.spendPaint(qint64(patch.pixels.width()) * patch.pixels.height());
            document.addPatch(std::move(patch));
            break;
        }
        case kHatch: {
            BoardDocument::Hatch hatch;
            hatch.seed = readPoint(record);
            hatch.border = record.u32();
            hatch.brush = record.u32();
            const quint8 style = record.u8();
            if (style != kSolidHatch && style != kCrossHatch)
                refuse(Problem::LaterVersion, QStringLiteral("a hatch of an unknown pattern"));
            hatch.style = style == kSolidHatch ? Qt::SolidPattern : Qt::CrossPattern;
            budget.spendBoards(kHatchBoards);
            document.addHatch(hatch);
            break;
        }
        case kPicture: {
            const QImage pixels = readPicture(record, kind, budget);
            budget.spendPaint(budget.boardArea);
            document.addPicture(pixels);
            break;
        }
        case kFill: {
            BoardDocument::Fill fill;
            fill.band = record.i32();
            fill.colour = record.u32();
            // A fill may only announce the next new band, not one that already has lines.
            if (fill.band != document.lastBand() + 1)
                damaged("a fill belongs to a band out of order");
            budget.spendPaint(budget.boardArea);
            pendingFill = fill;
            break;
        }
        default:
            refuse(Problem::LaterVersion, QStringLiteral("an operation of an unknown kind"));
        }
    }
    // The check at the start of the loop sees a fill only when another record follows, so a fill
    // in last place has to be caught here.
    if (pendingFill)
        damaged("a fill stands before no band");
    if (in.left() != 0)
        damaged("the document holds more than its operations");
    return document;
}

QString readText(QByteArrayView bytes)
{
    if (bytes.size() > kMostTextBytes)
        refuse(Problem::TooLarge, QStringLiteral("the text is too long"));
    // Stateless makes a character cut off at the end an error instead of something to be continued
    // later. ConvertInitialBom keeps a leading byte order mark as a character of the text.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                     QStringDecoder::Flag::Stateless);
    // The decoder works only when its result is turned into a QString, so hasError() has to be
    // asked after this line.
    QString text = decoder(bytes);
    if (decoder.hasError())
        damaged("the text is no UTF-8");
    return text;
}

// Takes the fields in the order of targetSection(). A kind beyond the last known one points to a
// later version, while contradictory values count as damage.
Target readTarget(In& in)
{
    Target t;
    const quint8 area = in.u8();
    if (area > quint8(Target::Area::Share))
        refuse(Problem::LaterVersion, QStringLiteral("a target of an unknown kind"));
    t.area = Target::Area(area);
    t.numerator = in.i64();
    t.denominator = in.i64();
    const quint8 hasPerimeter = in.u8();
    if (hasPerimeter > 1)
        damaged("the target's perimeter is neither given nor not");
    if (hasPerimeter) {
        Length length;
        length.denominator = in.i64();
        const int terms = in.u8();
        if (terms > kMostLengthTerms)
            refuse(Problem::TooLarge, QStringLiteral("the perimeter has too many terms"));
        for (int i = 0; i < terms; ++i) {
            const qint64 radicand = in.i64();
            const qint64 coefficient = in.i64();
            // emplace() leaves an existing entry alone and reports false, so a radicand given
            // twice is noticed instead of one of its coefficients being lost.
            if (!length.terms.emplace(radicand, coefficient).second)
                damaged("the perimeter has a root twice");
        }
        t.perimeter = length;
    }
    t.corners = in.u16();
    const quint8 closed = in.u8();
    // validTarget() catches what the single fields let through, such as a negative numerator, a
    // denominator of 0 or a radicand of 0.
    if (closed > 1 || !validTarget(t))
        damaged("the target contradicts itself");
    t.closed = closed == 1;
    return t;
}

// The block's head: its length, or why there is no block to read.
std::variant<Reading, qint64> blockLength(QByteArrayView head, qint64 available)
{
    // `head` holds at most the first 20 bytes behind the pixel rows, `available` counts how many
    // there are in all. An empty Reading means that there is no block, while a Reading with a
    // problem means that there is one that cannot be used.
    const QByteArrayView magic(kMagic.data(), qsizetype(kMagic.size()));
    if (available < qint64(kMagic.size())) {
        // A few bytes that begin as a block does: a block cut short.
        if (head.size() == available && magic.startsWith(head))
            return Reading{std::nullopt, Problem::Cut,
                           QStringLiteral("the file ends in the block")};
        return Reading{};
    }
    if (!head.startsWith(magic))
        return Reading{}; // bytes of some other program
    if (available < kHeaderBytes)
        return Reading{std::nullopt, Problem::Cut, QStringLiteral("the file ends in the block")};
    In in(head.sliced(kMagic.size()));
    const quint16 version = in.u16();
    const quint16 headerBytes = in.u16();
    const quint32 length = in.u32();
    if (version == 0)
        return Reading{std::nullopt, Problem::Damaged, QStringLiteral("the block has version 0")};
    // Comes before the checks of the lengths, so a block of a later version is reported as such
    // even when it is also too long or cut short.
    if (version > kVersion)
        return Reading{std::nullopt, Problem::LaterVersion,
                       QStringLiteral("the block has version %1").arg(version)};
    // The smallest possible length is 20 + 4 = 24 bytes. This also guarantees readBlock() that the
    // header ends before the checksum begins.
    if (headerBytes < kHeaderBytes || qint64(length) < qint64(headerBytes) + kChecksumBytes)
        return Reading{std::nullopt, Problem::Damaged,
                       QStringLiteral("the block's lengths contradict each other")};
    // Checked before readFile() sets aside memory for the block.
    if (qint64(length) > kMostBlockBytes)
        return Reading{std::nullopt, Problem::TooLarge,
                       QStringLiteral("the block is %1 bytes long").arg(length)};
    // Only a length beyond the end is a problem. Bytes behind the block are ignored, as the
    // callers take just this length.
    if (qint64(length) > available)
        return Reading{std::nullopt, Problem::Cut, QStringLiteral("the file ends in the block")};
    return qint64(length);
}

// Works on a block whose length blockLength() has checked, and reports problems by throwing. The
// checksum comes first, so accidental damage is found before a field is interpreted. `marked` is
// the board that the bitmap's own header names.
Task readBlock(QByteArrayView block, const BoardKind& marked)
{
    const auto* bytes = reinterpret_cast<const uchar*>(block.data());
    const qsizetype body = block.size() - kChecksumBytes;
    In checksum(block.sliced(body));
    if (crc32(bytes, body) != checksum.u32())
        damaged("the block's checksum does not match");

    // Skips the magic and the version, ten bytes together, to reach the header size.
    In head(block.sliced(kMagic.size() + 2));
    const quint16 headerBytes = head.u16();
    head.u32(); // the length, checked before
    const quint32 sections = head.u32();
    if (sections > quint32(kMostSections))
        refuse(Problem::TooLarge, QStringLiteral("the block has %1 parts").arg(sections));

    // Starts where the header says it ends, so a longer header is skipped over, and stops before
    // the checksum.
    In in(block.sliced(headerBytes, body - headerBytes));
    std::optional<Task> task;
    // The parts are only noted here and read after the loop. The document's pictures need the
    // board's kind from the task part, and this way the parts may stand in any order.
    std::optional<QByteArrayView> text, target, document;
    for (quint32 i = 0; i < sections; ++i) {
        const QByteArrayView id = in.take(4);
        const quint32 flags = in.u32();
        const QByteArrayView payload = in.take(in.u32());
        // The slot counts as used even when the part is empty, so a second one is noticed in that
        // case as well.
        const auto once = [&](std::optional<QByteArrayView>& slot) {
            if (slot)
                damaged("the block has a part twice");
            slot = payload;
        };
        if (id == kTaskSection) {
            if (task)
                damaged("the block has a part twice");
            In fields(payload);
            const quint16 number = fields.u16();
            const quint8 role = fields.u8();
            task.emplace();
            task->kind = BoardKind::fromNumber(number);
            if (!task->kind)
                refuse(Problem::LaterVersion, QStringLiteral("a board of an unknown kind"));
            // Compares addresses, not contents: this relies on there being one shared object for
            // each kind of board.
            if (task->kind != &marked)
                damaged("the block's board is not the bitmap's");
            if (role > quint8(Role::TeachersFigure))
                refuse(Problem::LaterVersion, QStringLiteral("bands of an unknown maker"));
            task->role = Role(role);
        } else if (id == kTextSection) {
            once(text);
        } else if (id == kTargetSection) {
            once(target);
        } else if (id == kDocumentSection) {
            once(document);
        } else if (flags & kEssential) {
            // Other unknown parts are skipped, their bytes being taken already. A later version
            // can therefore add a part that older readers may ignore without raising the block's
            // version.
            refuse(Problem::LaterVersion,
                   QStringLiteral("the block has a part of a later version"));
        }
    }
    // The announced number of parts must use up the block exactly.
    if (in.left() != 0)
        damaged("the block holds more than its parts");
    if (!task)
        damaged("the block has no task part");
    // A missing text, target or document is no error: the task keeps its default for it.
    if (text)
        task->text = readText(*text);
    if (target) {
        In fields(*target);
        task->target = readTarget(fields);
    }
    if (document) {
        In fields(*document);
        task->document = readDocument(fields, *task->kind);
    }
    return *std::move(task);
}

// Reads a whole block; `head` holds the bitmap file header with its mark.
Reading readWhole(QByteArrayView block, const QByteArray& head)
{
    // Turns what is thrown while reading into a Reading. On a failure the task read so far is
    // dropped, so callers see either a complete task or a problem with its reason.
    try {
        Reading reading;
        reading.task = readBlock(block, BoardKind::ofBitmapFile(head));
        return reading;
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.problem, refusal.reason};
    } catch (const std::exception& e) {
        // Errors other than a Refusal count as damage, with their own text as the reason.
        return {std::nullopt, Problem::Damaged, errorText(e)};
    }
}
} // namespace

// Asks the same plan() as block() does, so it tells beforehand whether the document will be in the
// block. block() itself leaves it out without a word.
bool fits(const Task& task)
{
    return plan(task.document).has_value();
}

// A document with a single operation is just its picture, which the bitmap already shows. With no
// text, no target and the role PupilsBands, a block would add nothing.
bool needsBlock(const Task& task)
{
    return task.document.operationCount() > 1 || !task.text.isEmpty() || task.target ||
           task.role != Role::PupilsBands;
}

// Makes a copy in which the bands are fixed parts of the task's figure: their lines become
// TaskFigure lines and their fills become patches of pixels. A document that does not begin with a
// reset is returned unchanged.
BoardDocument asTaskFigure(const BoardDocument& document)
{
    const std::vector<const Operation*> all = document.operations();
    if (all.empty() || !std::holds_alternative<BoardDocument::Reset>(*all.front()))
        return document;
    const std::vector<BoardDocument::Band> bands = document.bands();
    BoardDocument figure;
    figure.reset(std::get<BoardDocument::Reset>(*all.front()).base);
    for (size_t i = 1; i < all.size(); ++i) {
        if (const auto* fill = std::get_if<BoardDocument::Fill>(all[i])) {
            const auto band = std::find_if(bands.begin(), bands.end(),
                                           [&](const auto& b) { return b.id == fill->band; });
            // A fill whose band is not in the document draws nothing, so it needs no patch.
            if (band == bands.end())
                continue;
            Canvas canvas;
            // The turned lines no longer form a band that a fill could belong to. So the fill is
            // painted on the figure as it stands at this point, and only the pixels it changes are
            // kept. Doing this in order leaves the band's later lines on top of the fill.
            const QImage before = figure.render();
            canvas.setBitmap(before);
            BoardDocument::drawFill(*band, fill->colour, canvas);
            BoardDocument::Patch painted = changedPixels(before, canvas.bitmap());
            if (!painted.pixels.isNull())
                figure.addPatch(std::move(painted));
            continue;
        }
        // A copy, so that the change to the line does not touch the document passed in.
        Operation operation = *all[i];
        if (auto* s = std::get_if<Segment>(&operation); s && s->kind == Segment::Kind::Band) {
            s->kind = Segment::Kind::TaskFigure;
            // Lines outside the bands carry band 0, as in the file.
            s->band = 0;
        }
        // Fills were dealt with above and need no branch here.
        std::visit(
            [&figure](auto& o) {
                using T = std::decay_t<decltype(o)>;
                if constexpr (std::is_same_v<T, Segment>)
                    figure.addSegment(o);
                else if constexpr (std::is_same_v<T, BoardDocument::Patch>)
                    figure.addPatch(o);
                else if constexpr (std::is_same_v<T, BoardDocument::Hatch>)
                    figure.addHatch(o);
                else if constexpr (std::is_same_v<T, BoardDocument::Picture>)
                    figure.addPicture(o.pixels);
            },
            operation);
    }
    return figure;
}

QByteArray block(const Task& task)
{
    // Refused here because a reader would otherwise reject the whole block as damaged, document
    // included.
    if (task.target && !validTarget(*task.target))
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Das Ziel der Aufgabe ist ungültig"));
    Out out;
    out.bytes(QByteArrayView(kMagic.data(), qsizetype(kMagic.size())));
    out.u16(kVersion);
    out.u16(kHeaderBytes);
    out.u32(0); // the length, once known
    out.u32(0); // the number of parts, once known
    quint32 sections = 0;
    // The layout that readBlock() expects: four bytes each for id, flags and size, then the
    // payload. It also counts the parts for the header.
    const auto section = [&](const char* id, quint32 flags, const QByteArray& payload) {
        out.bytes(QByteArrayView(id, 4));
        out.u32(flags);
        out.u32(quint32(payload.size()));
        out.bytes(payload);
        ++sections;
    };
    Out taskFields;
    taskFields.u16(quint16(task.kind->number()));
    taskFields.u8(quint8(task.role));
    // Essential, since without the board's kind the rest cannot be read.
    section(kTaskSection, kEssential, taskFields.data());
    if (!task.text.isEmpty()) {
        // A text beyond the limit keeps its beginning, cut between characters.
        QByteArray text = task.text.toUtf8();
        if (text.size() > kMostTextBytes) {
            qsizetype end = kMostTextBytes;
            // Bytes of the form 10xxxxxx continue a character. If the limit falls between the two
            // bytes of "ä" (c3 a4), text[end] is a4, so the end moves back to c3 and the whole
            // letter is dropped. A plain cut would make readText() refuse the text.
            while (end > 0 && (quint8(text[end]) & 0xc0) == 0x80)
                --end;
            text.truncate(end);
        }
        section(kTextSection, 0, text);
    }
    if (task.target)
        section(kTargetSection, 0, targetSection(*task.target));
    // Left out when the document breaks a limit; the block then still carries the task, its text
    // and its target. It is essential because a reader must not take the task for complete without
    // its lines.
    if (const auto p = plan(task.document))
        section(kDocumentSection, kEssential, documentSection(*p, *task.kind));
    // Both numbers must be in place before the checksum is formed, as it covers them, and the
    // length already counts the checksum still to come. A block with only the task part has 20 +
    // 12 + 3 + 4 = 39 bytes.
    out.set32(12, quint32(out.size() + kChecksumBytes));
    out.set32(16, sections);
    out.u32(crc32(reinterpret_cast<const uchar*>(out.data().constData()), out.size()));
    return out.data();
}

QByteArray write(const QByteArray& bitmap, const Task& task)
{
    // The bitmap must end with its last pixel row: the readers look for the block exactly at
    // pixelEnd() and would miss it behind further bytes.
    QByteArray file = bitmap + block(task);
    // The file header gives the whole file's size; readers that check it
    // (ImageMagick) would otherwise complain.
    if (bitmap.size() >= BmpCodec::kFileHeaderSize && bitmap.startsWith("BM"))
        for (int i = 0; i < 4; ++i)
            file[2 + i] = char(quint32(file.size()) >> (8 * i));
    return file;
}

Reading read(QByteArrayView file)
{
    const auto end = pixelEnd(file.first(std::min<qsizetype>(file.size(), BmpCodec::kHeadersSize)));
    // No uncompressed rows, or nothing behind them: an ordinary picture without a block, which is
    // no problem to report.
    if (!end || *end >= file.size())
        return {};
    const QByteArrayView tail = file.sliced(*end);
    // The headers go along for the board's mark.
    QByteArray head = file.first(BmpCodec::kFileHeaderSize).toByteArray();
    // Only the block's first 20 bytes are needed to judge it; the rest is touched once its length
    // is known to fit.
    const auto length =
        blockLength(tail.first(std::min<qsizetype>(tail.size(), kHeaderBytes)), tail.size());
    if (const auto* reading = std::get_if<Reading>(&length))
        return *reading;
    return readWhole(tail.first(std::get<qint64>(length)), head);
}

// Does the same as read() but loads only the bitmap's headers and the block, not the pixel rows
// between them.
Reading readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty Reading as a picture without a block.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(BmpCodec::kHeadersSize);
    const auto end = pixelEnd(head);
    const qint64 size = file.size();
    if (!end || *end >= size || !file.seek(*end))
        return {};
    const qint64 available = size - *end;
    const QByteArray blockHead = file.read(std::min<qint64>(available, kHeaderBytes));
    const auto length = blockLength(blockHead, available);
    if (const auto* reading = std::get_if<Reading>(&length))
        return *reading;
    QByteArray block = blockHead;
    // An accepted length is at least 24 and the head holds at most 20 bytes, so there is always
    // something left to read.
    const qint64 rest = std::get<qint64>(length) - blockHead.size();
    if (rest > 0) {
        block.resize(qsizetype(std::get<qint64>(length)));
        // The length fitted the file's size a moment ago, so a short read here means a read error
        // or a file that has since become shorter.
        if (file.read(block.data() + blockHead.size(), rest) != rest)
            return {std::nullopt, Problem::Cut, QStringLiteral("the file ends in the block")};
    }
    return readWhole(block, head);
}

// The text still contains %1, the place for the file's name. Cut, damaged and oversized blocks
// share the second message; the exact reason is only in the Reading.
QString problemMessage(Problem problem, Language language)
{
    if (problem == Problem::None)
        return {};
    const Texts texts = textsIn(language);
    if (problem == Problem::LaterVersion)
        return texts.translate("OwnTasks",
                               "„%1“ ist mit einem neueren Pinnwerk gespeichert. Das Bild "
                               "ist da, aber seine Bänder kann dieses Pinnwerk nicht lesen.");
    return texts.translate("OwnTasks",
                           "Die Bänder in „%1“ konnten nicht gelesen werden. Das Bild ist "
                           "da, aber seine Bänder lassen sich nicht mehr bewegen.");
}
} // namespace OwnTaskFile
