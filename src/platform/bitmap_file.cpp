#include "platform/bitmap_file.h"

#include "platform/canvas.h"
#include "platform/errors.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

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

std::nullopt_t refuse(const QString& path, const QString& reason)
{
    std::fprintf(stderr, "pinnwerk: cannot open the picture '%s': %s\n",
                 qPrintable(QDir::toNativeSeparators(path)), qPrintable(reason));
    return std::nullopt;
}
} // namespace

namespace BitmapFile {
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

std::optional<QImage> open(const QString& path)
{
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

    // Refuse gigantic announcements before anything is allocated.
    const QSize size = reader.size();
    if (kind == "bmp" && !size.isValid())
        return refuse(path, QStringLiteral("unreadable bitmap header"));
    if (size.isValid() &&
        qint64(size.width()) * size.height() * 4 > qint64(kAllocationLimitMB) * 1024 * 1024)
        return refuse(path, QStringLiteral("the picture is too large (%1 x %2)")
                                .arg(size.width())
                                .arg(size.height()));

    QImage picture = reader.read();
    if (picture.isNull())
        return refuse(path, reader.errorString());
    if (picture.width() > kBoardSide || picture.height() > kBoardSide)
        picture = picture.copy(0, 0, std::min(picture.width(), kBoardSide),
                               std::min(picture.height(), kBoardSide));
    return picture.convertToFormat(Canvas::kFormat);
}
} // namespace BitmapFile
