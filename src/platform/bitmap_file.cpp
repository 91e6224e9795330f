#include "platform/bitmap_file.h"

#include "platform/canvas.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QtEndian>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelsPerMetre = 3780; // 96 dpi

void put16(char*& at, quint16 value)
{
    *at++ = char(value & 0xff);
    *at++ = char(value >> 8);
}

void put32(char*& at, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        *at++ = char((value >> shift) & 0xff);
}

// What a bitmap's headers announce, read before the picture itself.
struct BmpLayout {
    qint64 width = 0;
    qint64 height = 0;   // rows, whichever way they run
    qint64 pixelEnd = 0; // the file must reach this far
};

quint32 get32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

quint16 get16(const QByteArray& bytes, int at)
{
    return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
}

std::optional<BmpLayout> bmpLayout(const QByteArray& head)
{
    if (head.size() < kFileHeaderSize + 16 || !head.startsWith("BM"))
        return std::nullopt;
    const quint32 offset = get32(head, 10);
    const quint32 infoSize = get32(head, 14);
    BmpLayout layout;
    int bpp = 0;
    quint32 compression = 0;
    quint32 imageSize = 0;
    if (infoSize == 12) { // the old core header
        layout.width = get16(head, 18);
        layout.height = get16(head, 20);
        bpp = get16(head, 24);
    } else if (infoSize >= kInfoHeaderSize && head.size() >= kFileHeaderSize + kInfoHeaderSize) {
        layout.width = qint32(get32(head, 18));
        layout.height = std::abs(qint64(qint32(get32(head, 22))));
        bpp = get16(head, 28);
        compression = get32(head, 30);
        imageSize = get32(head, 34);
    } else {
        return std::nullopt;
    }
    if (layout.width <= 0 || layout.height <= 0 || bpp <= 0 || bpp > 32)
        return std::nullopt;
    // Far beyond any allocation limit; the size check refuses it.
    if (layout.width * layout.height > (qint64(1) << 40)) {
        layout.pixelEnd = std::numeric_limits<qint64>::max();
        return layout;
    }
    // Uncompressed rows (BI_RGB, BI_BITFIELDS) have a known length; packed
    // ones at least the length the header gives.
    const qint64 rows = compression == 0 || compression == 3
                            ? (layout.width * bpp + 31) / 32 * 4 * layout.height
                            : imageSize;
    layout.pixelEnd = qint64(offset) + rows;
    return layout;
}

// Blue, green, red (and unused) bytes of a bitmap row into 0xffRRGGBB.
void convertRow32(const uchar* in, quint32* out, int count)
{
    for (int x = 0; x < count; ++x, in += 4) {
        quint32 word;
        std::memcpy(&word, in, sizeof word);
        out[x] = 0xff000000u | (qFromLittleEndian(word) & 0x00ffffffu);
    }
}

void convertRow24Plain(const uchar* in, quint32* out, int count)
{
    for (int x = 0; x < count; ++x, in += 3)
        out[x] = 0xff000000u | quint32(in[0]) | quint32(in[1]) << 8 | quint32(in[2]) << 16;
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// Four pixels a step with one byte shuffle; the plain loop finishes the row,
// so no load reaches past the row's own pixel bytes.
__attribute__((target("ssse3"))) void convertRow24Ssse3(const uchar* in, quint32* out, int count)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i opaque = _mm_set1_epi32(int(0xff000000u));
    int x = 0;
    for (; x + 6 <= count; x += 4) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                         _mm_or_si128(_mm_shuffle_epi8(bytes, spread), opaque));
    }
    convertRow24Plain(in + 3 * x, out + x, count - x);
}

void convertRow24(const uchar* in, quint32* out, int count)
{
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3)
        convertRow24Ssse3(in, out, count);
    else
        convertRow24Plain(in, out, count);
}
#else
void convertRow24(const uchar* in, quint32* out, int count)
{
    convertRow24Plain(in, out, count);
}
#endif

// Qt's reader tells a file it could not open (gone since it was looked at,
// or not to be read) from one it could not decode.
BitmapFile::OpenFailure readerFailure(const QImageReader& reader, const QFileInfo& info)
{
    if (reader.error() != QImageReader::FileNotFoundError)
        return BitmapFile::OpenFailure::NotAPicture;
    return QFileInfo::exists(info.filePath()) ? BitmapFile::OpenFailure::Unreadable
                                              : BitmapFile::OpenFailure::Missing;
}

std::nullopt_t refuse(const QString& path, const QString& reason)
{
    std::fprintf(stderr, "pinnwerk: cannot open the picture '%s': %s\n",
                 qPrintable(QDir::toNativeSeparators(path)), qPrintable(reason));
    return std::nullopt;
}
} // namespace

namespace BitmapFile {
namespace {
// What the headers of an uncompressed bitmap announce, once checked against
// the data.
struct PlainLayout {
    qint64 offset;
    quint32 infoSize;
    qint64 width;
    qint64 signedHeight; // negative: rows stored top-down
    qint64 height;
    int bpp;
    qint64 rowBytes;
};

std::optional<PlainLayout> plainLayout(const QByteArray& bytes)
{
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || !bytes.startsWith("BM"))
        return std::nullopt;
    PlainLayout l;
    l.offset = get32(bytes, 10);
    l.infoSize = get32(bytes, 14);
    l.width = qint32(get32(bytes, 18));
    l.signedHeight = qint32(get32(bytes, 22));
    const int planes = get16(bytes, 26);
    l.bpp = get16(bytes, 28);
    const quint32 compression = get32(bytes, 30);
    if (l.infoSize < quint32(kInfoHeaderSize) || planes != 1 ||
        (l.bpp != 8 && l.bpp != 24 && l.bpp != 32) || compression != 0 || l.width <= 0 ||
        l.signedHeight == 0)
        return std::nullopt;
    l.height = std::abs(l.signedHeight);
    l.rowBytes = (l.width * l.bpp + 31) / 32 * 4;
    if (l.offset < kFileHeaderSize + qint64(l.infoSize) || l.width > (qint64(1) << 30) ||
        l.height > (qint64(1) << 30) || l.offset + l.rowBytes * l.height > bytes.size())
        return std::nullopt;
    return l;
}
} // namespace

std::optional<QImage> viewPlainBmp(const QByteArray& bytes)
{
    const auto l = plainLayout(bytes);
    if (!l || l->bpp != 32 || l->signedHeight > 0 || l->width > kBoardSide || l->height > kBoardSide)
        return std::nullopt;
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + l->offset;
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return std::nullopt;
    // Read-only: the first change makes a copy of its own.
    return QImage(pixels, int(l->width), int(l->height), qsizetype(l->rowBytes), Canvas::kFormat);
}

std::optional<QImage> decodePlainBmp(const QByteArray& bytes, int maxSide)
{
    const auto layout = plainLayout(bytes);
    if (!layout || maxSide <= 0)
        return std::nullopt;
    const qint64 offset = layout->offset;
    const quint32 infoSize = layout->infoSize;
    const qint64 width = layout->width;
    const qint64 signedHeight = layout->signedHeight;
    const qint64 height = layout->height;
    const int bpp = layout->bpp;
    const qint64 rowBytes = layout->rowBytes;

    // An 8-bit picture's colour table follows the information header: as
    // many entries as it names, all 256 when it names none.
    QRgb colours[256];
    if (bpp == 8) {
        const qint64 used = get32(bytes, 46);
        const qint64 count = used == 0 ? 256 : used;
        const qint64 table = kFileHeaderSize + qint64(infoSize);
        if (count > 256 || table + count * 4 > offset)
            return std::nullopt;
        std::fill(std::begin(colours), std::end(colours), qRgb(0, 0, 0));
        for (int i = 0; i < count; ++i) {
            const auto* entry = reinterpret_cast<const uchar*>(bytes.constData()) + table + 4 * i;
            colours[i] = qRgb(entry[2], entry[1], entry[0]);
        }
    }

    const int outWidth = int(std::min<qint64>(width, maxSide));
    const int outHeight = int(std::min<qint64>(height, maxSide));
    QImage picture(outWidth, outHeight, Canvas::kFormat);
    if (picture.isNull())
        return std::nullopt;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (int y = 0; y < outHeight; ++y) {
        // Rows run from the bottom up unless the height is negative.
        const qint64 fileRow = signedHeight > 0 ? height - 1 - y : y;
        const uchar* in = data + offset + fileRow * rowBytes;
        auto* out = reinterpret_cast<quint32*>(picture.scanLine(y));
        if (bpp == 24)
            convertRow24(in, out, outWidth);
        else if (bpp == 32)
            convertRow32(in, out, outWidth);
        else
            for (int x = 0; x < outWidth; ++x)
                out[x] = colours[in[x]];
    }
    return picture;
}

QByteArray encodeBmp24(const QImage& picture)
{
    const QImage source = picture.convertToFormat(Canvas::kFormat);
    const int width = source.width();
    const int height = source.height();
    const int rowBytes = (width * 3 + 3) & ~3;
    const quint32 pixelBytes = quint32(rowBytes) * quint32(height);
    const quint32 offset = kFileHeaderSize + kInfoHeaderSize;

    QByteArray file(int(offset + pixelBytes), '\0');
    char* at = file.data();
    *at++ = 'B';
    *at++ = 'M';
    put32(at, offset + pixelBytes);
    put32(at, 0); // reserved
    put32(at, offset);
    put32(at, kInfoHeaderSize);
    put32(at, quint32(width));
    put32(at, quint32(height)); // positive: bottom row first
    put16(at, 1);               // planes
    put16(at, 24);              // bits per pixel
    put32(at, 0);               // BI_RGB
    put32(at, pixelBytes);
    put32(at, kPixelsPerMetre);
    put32(at, kPixelsPerMetre);
    put32(at, 0); // colours used
    put32(at, 0); // important colours

    for (int y = height - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        char* out = at;
        for (int x = 0; x < width; ++x) {
            *out++ = char(qBlue(row[x]));
            *out++ = char(qGreen(row[x]));
            *out++ = char(qRed(row[x]));
        }
        at += rowBytes;
    }
    return file;
}

void save(const QImage& picture, const QString& path)
{
    const QByteArray bytes = encodeBmp24(picture);
    QSaveFile file(path);
    const auto fail = [&path](const QString& reason) {
        throw PinnwerkError(QStringLiteral("Die Datei '%1' kann nicht gespeichert werden: %2")
                                .arg(QDir::toNativeSeparators(path), reason));
    };
    if (!file.open(QIODevice::WriteOnly))
        fail(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(reason);
    }
    if (!file.commit())
        fail(file.errorString());
}

std::optional<QImage> open(const QString& path, OpenFailure* failure)
{
    const auto refuseAs = [&](OpenFailure why, const QString& reason) {
        if (failure)
            *failure = why;
        return refuse(path, reason);
    };
    const QFileInfo info(path);
    if (!info.isFile())
        return refuseAs(info.exists() ? OpenFailure::NotAPicture : OpenFailure::Missing,
                        QStringLiteral("not a file"));
    const QByteArray kind = info.suffix().toLower().toLatin1();
    if (kind.isEmpty())
        return refuseAs(OpenFailure::NotAPicture,
                        QStringLiteral("no extension names the kind of picture"));

    const auto tooLarge = [](QSize size) {
        // Pixels, not bytes: two sides near INT_MAX times four bytes overflow 64 bits.
        return size.isValid() &&
               qint64(size.width()) * size.height() > qint64(kAllocationLimitMB) * 1024 * 1024 / 4;
    };
    const auto refuseSize = [&](QSize size) {
        return refuseAs(OpenFailure::TooLarge, QStringLiteral("the picture is too large (%1 x %2)")
                                                   .arg(size.width())
                                                   .arg(size.height()));
    };

    if (kind == "bmp") {
        // Bitmaps are measured by their own headers before anything is
        // allocated: Qt's size() of a bitmap stored top-down is invalid, and
        // the headers also tell a cut-off file, whose missing rows Qt would
        // fill with whatever it likes.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return refuseAs(file.exists() ? OpenFailure::Unreadable : OpenFailure::Missing,
                            file.errorString());
        const QByteArray head = file.read(kFileHeaderSize + kInfoHeaderSize);
        const auto layout = bmpLayout(head);
        if (!layout)
            return refuseAs(OpenFailure::NotAPicture, QStringLiteral("unreadable bitmap header"));
        const QSize size(int(std::min<qint64>(layout->width, INT_MAX)),
                         int(std::min<qint64>(layout->height, INT_MAX)));
        if (tooLarge(size))
            return refuseSize(size);
        if (layout->pixelEnd > info.size())
            return refuseAs(OpenFailure::NotAPicture,
                            QStringLiteral("the file ends before its last pixel row"));
        // The own-task kind itself is decoded directly, far faster than Qt's
        // general bitmap reader; every other bitmap goes to Qt.
        // Mapped, the file's pages are read in place instead of copied first.
        if (uchar* mapped = file.map(0, layout->pixelEnd)) {
            const auto plain =
                decodePlainBmp(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped),
                                                       qsizetype(layout->pixelEnd)),
                               kBoardSide);
            file.unmap(mapped);
            if (plain)
                return plain;
        } else if (file.seek(0)) {
            if (auto plain = decodePlainBmp(file.read(layout->pixelEnd), kBoardSide))
                return plain;
        }
    }

    // The extension alone decides the reader, as the file dialog promised.
    QImageReader reader(path, kind);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMB);
    if (!reader.canRead())
        return refuseAs(readerFailure(reader, info), reader.errorString());
    if (kind != "bmp" && tooLarge(reader.size()))
        return refuseSize(reader.size());

    QImage picture = reader.read();
    if (picture.isNull())
        return refuseAs(readerFailure(reader, info), reader.errorString());
    if (picture.width() > kBoardSide || picture.height() > kBoardSide)
        picture = picture.copy(0, 0, std::min(picture.width(), kBoardSide),
                               std::min(picture.height(), kBoardSide));
    return picture.convertToFormat(Canvas::kFormat);
}
} // namespace BitmapFile
