// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/image/bitmap_file.h"

#include "model/errors.h"
#include "model/image/bmp_codec.h"
#include "model/image/canvas.h"
#include "model/image/jpeg_image.h"
#include "model/image/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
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
#include <unistd.h>

namespace {
constexpr std::int32_t kPixelsPerMetre = 3780; // 96 dpi

std::optional<BmpCodec::Header> parseHeader(const QByteArray& head)
{
    return BmpCodec::parse(head.constData(), std::size_t(head.size()));
}

// What a bitmap's headers announce, read before the picture itself.
struct BmpLayout {
    qint64 width = 0;
    qint64 height = 0;   // rows, whichever way they run
    qint64 pixelEnd = 0; // the file must reach this far
};

std::optional<BmpLayout> bmpLayout(const QByteArray& head)
{
    // Even a core header's picture has a row of four bytes after the headers.
    if (head.size() < BmpCodec::kFileHeaderSize + 16)
        return std::nullopt;
    const auto h = parseHeader(head);
    if (!h)
        return std::nullopt;
    BmpLayout layout;
    layout.width = h->width;
    layout.height = h->rows();
    if (layout.width <= 0 || layout.height <= 0 || h->bpp == 0 || h->bpp > 32)
        return std::nullopt;
    // Far beyond any allocation limit; the size check refuses it.
    if (layout.width * layout.height > (qint64(1) << 40)) {
        layout.pixelEnd = std::numeric_limits<qint64>::max();
        return layout;
    }
    // Uncompressed rows (BI_RGB, BI_BITFIELDS) have a known length; packed
    // ones at least the length the header gives.
    const bool uncompressed =
        h->compression == BmpCodec::kRgb || h->compression == BmpCodec::kBitfields;
    const qint64 rows =
        uncompressed ? BmpCodec::rowBytes(layout.width, h->bpp) * layout.height : h->imageSize;
    layout.pixelEnd = qint64(h->pixelOffset) + rows;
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
                 qPrintable(oneLine(QDir::toNativeSeparators(path))),
                 qPrintable(oneLine(reason.simplified())));
    return std::nullopt;
}

// Qt's readers pass their decoders' complaints on as warnings, several for
// one file, whether the picture then opens or not, and libpng writes its
// errors to the standard error stream itself. While a picture is read, both
// are kept here instead; the first complaint joins the reason of a refusal.
class ReaderComplaints {
public:
    ReaderComplaints() : m_previous(qInstallMessageHandler(keep))
    {
        s_current = this;
        std::fflush(stderr);
        m_held = std::tmpfile();
        m_savedStderr = m_held ? dup(STDERR_FILENO) : -1;
        if (m_savedStderr >= 0)
            dup2(fileno(m_held), STDERR_FILENO);
    }
    ~ReaderComplaints()
    {
        releaseStderr();
        if (m_held)
            std::fclose(m_held);
        s_current = nullptr;
        qInstallMessageHandler(m_previous);
    }
    ReaderComplaints(const ReaderComplaints&) = delete;
    ReaderComplaints& operator=(const ReaderComplaints&) = delete;

    // The reader's reason, with the first complaint; gives the standard
    // error stream back.
    QString reason(const QString& readerReason)
    {
        releaseStderr();
        QString first = m_first;
        if (first.isEmpty() && m_held) {
            char line[512] = {};
            std::rewind(m_held);
            if (std::fgets(line, sizeof line, m_held))
                first = QString::fromLocal8Bit(line).trimmed();
        }
        return first.isEmpty() ? readerReason : QStringLiteral("%1 (%2)").arg(readerReason, first);
    }

private:
    void releaseStderr()
    {
        if (m_savedStderr < 0)
            return;
        std::fflush(stderr);
        dup2(m_savedStderr, STDERR_FILENO);
        close(m_savedStderr);
        m_savedStderr = -1;
    }

    static void keep(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        ReaderComplaints* current = s_current;
        if (type == QtFatalMsg || !current) {
            if (current && current->m_previous)
                current->m_previous(type, context, text);
            return;
        }
        if (current->m_first.isEmpty())
            current->m_first = text.trimmed();
    }

    static inline ReaderComplaints* s_current = nullptr;
    QtMessageHandler m_previous;
    QString m_first;
    std::FILE* m_held = nullptr;
    int m_savedStderr = -1;
};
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
    qint64 coloursUsed;
};

// Checks the headers in `head` against a file of `dataSize` bytes.
std::optional<PlainLayout> plainLayout(const QByteArray& head, qint64 dataSize)
{
    const auto h = parseHeader(head);
    if (!h || h->infoSize < quint32(BmpCodec::kInfoHeaderSize) || h->planes != 1 ||
        (h->bpp != 8 && h->bpp != 24 && h->bpp != 32) || h->compression != BmpCodec::kRgb ||
        h->width <= 0 || h->height == 0)
        return std::nullopt;
    PlainLayout l;
    l.offset = h->pixelOffset;
    l.infoSize = h->infoSize;
    l.width = h->width;
    l.signedHeight = h->height;
    l.height = h->rows();
    l.bpp = h->bpp;
    l.rowBytes = BmpCodec::rowBytes(l.width, l.bpp);
    l.coloursUsed = h->coloursUsed;
    if (l.offset < BmpCodec::kFileHeaderSize + qint64(l.infoSize) || l.width > (qint64(1) << 30) ||
        l.height > (qint64(1) << 30) || l.offset + l.rowBytes * l.height > dataSize)
        return std::nullopt;
    return l;
}

// How much of the file's start decodeRows needs: the headers and, for 8 bits
// per pixel, the colour table (at most 256 entries).
qint64 headBytes(const PlainLayout& l)
{
    if (l.bpp != 8)
        return BmpCodec::kHeadersSize;
    return std::min<qint64>(l.offset, BmpCodec::kFileHeaderSize + qint64(l.infoSize) + 256 * 4);
}

// The file rows the picture's top maxSide rows come from, in file order.
struct ShownRows {
    qint64 first;
    qint64 count;
};

ShownRows shownRows(const PlainLayout& l, int maxSide)
{
    const qint64 count = std::min<qint64>(l.height, maxSide);
    // Rows run from the bottom up unless the height is negative.
    return {l.signedHeight > 0 ? l.height - count : 0, count};
}

// Decodes the shown rows: `head` holds at least headBytes(l) bytes of the
// file's start, `rows` the shown file rows one after another, `stride` apart.
std::optional<QImage> decodeRows(const PlainLayout& l, const QByteArray& head, const uchar* rows,
                                 qint64 stride, int maxSide)
{
    // An 8-bit picture's colour table follows the information header: as
    // many entries as it names, all 256 when it names none.
    QRgb colours[256];
    if (l.bpp == 8) {
        const qint64 count = l.coloursUsed == 0 ? 256 : l.coloursUsed;
        const qint64 table = BmpCodec::kFileHeaderSize + qint64(l.infoSize);
        if (count > 256 || table + count * 4 > l.offset || table + count * 4 > head.size())
            return std::nullopt;
        std::fill(std::begin(colours), std::end(colours), qRgb(0, 0, 0));
        for (int i = 0; i < count; ++i) {
            const auto* entry = reinterpret_cast<const uchar*>(head.constData()) + table + 4 * i;
            colours[i] = qRgb(entry[2], entry[1], entry[0]);
        }
    }

    const ShownRows shown = shownRows(l, maxSide);
    const int outWidth = int(std::min<qint64>(l.width, maxSide));
    const int outHeight = int(shown.count);
    QImage picture(outWidth, outHeight, Canvas::kFormat);
    if (picture.isNull())
        return std::nullopt;
    for (int y = 0; y < outHeight; ++y) {
        const qint64 index = l.signedHeight > 0 ? outHeight - 1 - y : y;
        const uchar* in = rows + index * stride;
        auto* out = reinterpret_cast<quint32*>(picture.scanLine(y));
        if (l.bpp == 24)
            convertRow24(in, out, outWidth);
        else if (l.bpp == 32)
            convertRow32(in, out, outWidth);
        else
            for (int x = 0; x < outWidth; ++x)
                out[x] = colours[in[x]];
    }
    return picture;
}

// Reads exactly `size` bytes from `at` on. A file that has become shorter
// meanwhile gives a short read here, where a mapping of it would fault.
bool readAt(QFile& file, qint64 at, char* into, qint64 size)
{
    return file.seek(at) && file.read(into, size) == size;
}

enum class FileDecode { Decoded, NotPlain, Short };

// The direct decoder on an open file: only the headers and the shown part
// of each shown row are read, so a picture far wider or taller than the
// board costs no more than the board.
FileDecode decodePlainFile(QFile& file, const QByteArray& firstBytes, qint64 fileSize, int maxSide,
                           std::optional<QImage>& picture)
{
    const auto l = plainLayout(firstBytes, fileSize);
    if (!l)
        return FileDecode::NotPlain;
    QByteArray head = firstBytes;
    const qint64 needed = headBytes(*l);
    if (head.size() < needed) {
        const qint64 have = head.size();
        head.resize(qsizetype(needed));
        if (!readAt(file, have, head.data() + have, needed - have))
            return FileDecode::Short;
    }
    const ShownRows shown = shownRows(*l, maxSide);
    const qint64 used = (std::min<qint64>(l->width, maxSide) * l->bpp + 7) / 8;
    const qint64 start = l->offset + shown.first * l->rowBytes;
    // Rows little wider than what is shown are read in one go; from wide
    // rows only the shown start of each.
    const bool whole = l->rowBytes <= 2 * used;
    const qint64 stride = whole ? l->rowBytes : used;
    QByteArray rows(qsizetype(stride * shown.count), Qt::Uninitialized);
    if (whole) {
        if (!readAt(file, start, rows.data(), stride * shown.count))
            return FileDecode::Short;
    } else {
        for (qint64 r = 0; r < shown.count; ++r)
            if (!readAt(file, start + r * l->rowBytes, rows.data() + r * stride, used))
                return FileDecode::Short;
    }
    picture =
        decodeRows(*l, head, reinterpret_cast<const uchar*>(rows.constData()), stride, maxSide);
    return picture ? FileDecode::Decoded : FileDecode::NotPlain;
}
} // namespace

std::optional<QImage> viewPlainBmp(const QByteArray& bytes)
{
    const auto l = plainLayout(bytes, bytes.size());
    if (!l || l->bpp != 32 || l->signedHeight > 0 || l->width > kBoardSide ||
        l->height > kBoardSide)
        return std::nullopt;
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.constData()) + l->offset;
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0)
        return std::nullopt;
    // Read-only: the first change makes a copy of its own.
    return QImage(pixels, int(l->width), int(l->height), qsizetype(l->rowBytes), Canvas::kFormat);
}

std::optional<QImage> decodePlainBmp(const QByteArray& bytes, int maxSide)
{
    const auto layout = plainLayout(bytes, bytes.size());
    if (!layout || maxSide <= 0)
        return std::nullopt;
    const ShownRows shown = shownRows(*layout, maxSide);
    const auto* rows = reinterpret_cast<const uchar*>(bytes.constData()) + layout->offset +
                       shown.first * layout->rowBytes;
    return decodeRows(*layout, bytes, rows, layout->rowBytes, maxSide);
}

QByteArray encodeBmp24(const QImage& picture)
{
    const QImage source = picture.convertToFormat(Canvas::kFormat);
    const int width = source.width();
    const int height = source.height();
    const int rowBytes = int(BmpCodec::rowBytes(width, 24));
    BmpCodec::Header header =
        BmpCodec::describe(width, height, 24, quint32(rowBytes) * quint32(height));
    header.xPixelsPerMetre = kPixelsPerMetre;
    header.yPixelsPerMetre = kPixelsPerMetre;
    const auto headers = BmpCodec::write(header); // positive height: bottom row first

    QByteArray file(int(header.fileSize), '\0');
    char* at = std::copy(headers.begin(), headers.end(), file.data());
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
    saveFile(encodeBmp24(picture), path);
}

void saveFile(const QByteArray& file, const QString& path, Language language)
{
    const QString reason = saveWhole(path, file, language);
    if (!reason.isEmpty())
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Die Datei '%1' kann nicht gespeichert werden: %2"),
            {QDir::toNativeSeparators(path), reason});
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
        return size.isValid() && qint64(size.width()) * size.height() > kLargestPixels;
    };
    const auto sizeReason = [](QSize size) {
        return QStringLiteral("the picture is too large (%1 x %2)")
            .arg(size.width())
            .arg(size.height());
    };

    if (kind == "bmp") {
        // Bitmaps are measured by their own headers before anything is
        // allocated: Qt's size() of a bitmap stored top-down is invalid, and
        // the headers also tell a cut-off file, whose missing rows Qt would
        // fill with whatever it likes.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return refuseAs(file.exists() ? OpenFailure::Unreadable : OpenFailure::Missing,
                            file.errorString());
        const QByteArray head = file.read(BmpCodec::kHeadersSize);
        const auto layout = bmpLayout(head);
        if (!layout)
            return refuseAs(OpenFailure::NotAPicture, QStringLiteral("unreadable bitmap header"));
        const QSize size(int(std::min<qint64>(layout->width, INT_MAX)),
                         int(std::min<qint64>(layout->height, INT_MAX)));
        if (tooLarge(size))
            return refuseAs(OpenFailure::TooLarge, sizeReason(size));
        const qint64 fileSize = file.size();
        const QString cutOff = QStringLiteral("the file ends before its last pixel row");
        if (layout->pixelEnd > fileSize)
            return refuseAs(OpenFailure::NotAPicture, cutOff);
        // The own-task kind itself is decoded directly, far faster than Qt's
        // general bitmap reader; every other bitmap goes to Qt.
        std::optional<QImage> plain;
        switch (decodePlainFile(file, head, fileSize, kBoardSide, plain)) {
        case FileDecode::Decoded:
            return plain;
        case FileDecode::Short:
            return refuseAs(OpenFailure::NotAPicture, cutOff);
        case FileDecode::NotPlain:
            break;
        }
    }

    // The extension alone decides the reader, as the file dialog promised.
    ReaderComplaints complaints;
    const auto refuseRead = [&](const QString& reason, OpenFailure why = OpenFailure::NotAPicture) {
        return refuseAs(why, complaints.reason(reason));
    };
    QImageReader reader(path, kind);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMB);
    if (!reader.canRead()) {
        // A reader that does not recognise the data gives no reason of its
        // own ("Unknown error").
        if (reader.error() == QImageReader::UnknownError)
            return refuseRead(QStringLiteral("the data is no %1 picture")
                                  .arg(QString::fromLatin1(kind.toUpper())));
        return refuseRead(reader.errorString(), readerFailure(reader, info));
    }
    const QSize size = reader.size();
    if (kind != "bmp" && tooLarge(size))
        return refuseRead(sizeReason(size), OpenFailure::TooLarge);
    if (kind == "jpg" || kind == "jpeg") {
        // The decoder reads every scan before the first row comes out.
        const qint64 pixels = size.isValid()
                                  ? std::max<qint64>(1, qint64(size.width()) * size.height())
                                  : kLargestPixels;
        const int most = int(std::min<qint64>(kMostJpegScans, kScanPixels / pixels));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return refuseRead(file.errorString(),
                              file.exists() ? OpenFailure::Unreadable : OpenFailure::Missing);
        if (countJpegScans(file, most + 1) > most)
            return refuseRead(QStringLiteral("the JPEG has more than %1 scans").arg(most));
    }
    // Only the part the board shows is kept; readers that can decode just
    // that part spare the rest of the picture's memory.
    if (size.isValid() && (size.width() > kBoardSide || size.height() > kBoardSide))
        reader.setClipRect(
            QRect(0, 0, std::min(size.width(), kBoardSide), std::min(size.height(), kBoardSide)));

    QImage picture = reader.read();
    if (picture.isNull())
        return refuseRead(reader.errorString(), readerFailure(reader, info));
    if (picture.width() > kBoardSide || picture.height() > kBoardSide)
        picture = picture.copy(0, 0, std::min(picture.width(), kBoardSide),
                               std::min(picture.height(), kBoardSide));
    return picture.convertToFormat(Canvas::kFormat);
}
} // namespace BitmapFile
