#include "platform/bitmap_file.h"

#include "platform/canvas.h"
#include "platform/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kPixelsPerMetre = 3780; // 96 dpi

void put16(char*& at, quint16 value) {
    *at++ = char(value & 0xff);
    *at++ = char(value >> 8);
}

void put32(char*& at, quint32 value) {
    for (int shift = 0; shift < 32; shift += 8)
        *at++ = char((value >> shift) & 0xff);
}

// What a bitmap's headers announce, read before the picture itself.
struct BmpLayout {
    qint64 width = 0;
    qint64 height = 0;   // rows, whichever way they run
    qint64 pixelEnd = 0; // the file must reach this far
};

quint32 get32(const QByteArray& bytes, int at) {
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

quint16 get16(const QByteArray& bytes, int at) {
    return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
}

std::optional<BmpLayout> bmpLayout(const QByteArray& head) {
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

std::nullopt_t refuse(const QString& path, const QString& reason) {
    std::fprintf(stderr, "pinnwerk: cannot open the picture '%s': %s\n",
                 qPrintable(QDir::toNativeSeparators(path)), qPrintable(reason));
    return std::nullopt;
}
} // namespace

namespace BitmapFile {
QByteArray encodeBmp24(const QImage& picture) {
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

void save(const QImage& picture, const QString& path) {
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

std::optional<QImage> open(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return refuse(path, QStringLiteral("not a file"));
    const QByteArray kind = info.suffix().toLower().toLatin1();
    if (kind.isEmpty())
        return refuse(path, QStringLiteral("no extension names the kind of picture"));

    // The extension alone decides the reader, as the file dialog promised.
    QImageReader reader(path, kind);
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kAllocationLimitMB);
    if (!reader.canRead())
        return refuse(path, reader.errorString());

    // Refuse gigantic announcements before anything is allocated. Qt's own
    // size() of a bitmap stored top-down is invalid, so bitmaps are measured
    // by their headers, which also tells a cut-off file: Qt would fill the
    // missing rows with whatever it likes.
    QSize size = reader.size();
    qint64 pixelEnd = 0;
    if (kind == "bmp") {
        QFile file(path);
        const auto layout = file.open(QIODevice::ReadOnly)
                                ? bmpLayout(file.read(kFileHeaderSize + kInfoHeaderSize))
                                : std::nullopt;
        if (!layout)
            return refuse(path, QStringLiteral("unreadable bitmap header"));
        size = QSize(int(std::min<qint64>(layout->width, INT_MAX)),
                     int(std::min<qint64>(layout->height, INT_MAX)));
        pixelEnd = layout->pixelEnd;
    }
    // Pixels, not bytes: two sides near INT_MAX times four bytes overflow 64 bits.
    if (size.isValid() &&
        qint64(size.width()) * size.height() > qint64(kAllocationLimitMB) * 1024 * 1024 / 4)
        return refuse(path, QStringLiteral("the picture is too large (%1 x %2)")
                                .arg(size.width())
                                .arg(size.height()));
    if (pixelEnd > info.size())
        return refuse(path, QStringLiteral("the file ends before its last pixel row"));

    QImage picture = reader.read();
    if (picture.isNull())
        return refuse(path, reader.errorString());
    if (picture.width() > kBoardSide || picture.height() > kBoardSide)
        picture = picture.copy(0, 0, std::min(picture.width(), kBoardSide),
                               std::min(picture.height(), kBoardSide));
    return picture.convertToFormat(Canvas::kFormat);
}
} // namespace BitmapFile
