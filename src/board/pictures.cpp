#include "board/pictures.h"

#include "platform/bitmap_file.h"
#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/jpeg_image.h"

#include <QResource>

namespace {
// `inPlace` tells whether the bytes are the program's own, there for the
// whole run, or a decompressed copy.
QByteArray resource(const QString& name, bool* inPlace = nullptr)
{
    const QResource stored(QStringLiteral(":/pictures/") + name);
    if (!stored.isValid())
        throw PinnwerkError(QStringLiteral("Bild '%1' fehlt im Programm").arg(name));
    const bool uncompressed = stored.compressionAlgorithm() == QResource::NoCompression;
    if (inPlace)
        *inPlace = uncompressed;
    // Uncompressed pictures are read where they lie in the program.
    if (uncompressed)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()),
                                       qsizetype(stored.size()));
    return stored.uncompressedData();
}

QImage bitmapResource(const QString& name)
{
    bool inPlace = false;
    const QByteArray bytes = resource(name, &inPlace);
    // The board photograph is stored ready to show: decoding it would fill
    // 1.4 MB of fresh memory at every start.
    if (inPlace)
        if (auto ready = BitmapFile::viewPlainBmp(bytes))
            return *ready;
    if (auto plain = BitmapFile::decodePlainBmp(bytes, 1 << 14))
        return *plain;
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        throw PinnwerkError(QStringLiteral("Bild '%1' kann nicht gelesen werden").arg(name));
    return image.convertToFormat(Canvas::kFormat);
}
} // namespace

namespace Pictures {
const QImage& board()
{
    static const QImage picture = bitmapResource(QStringLiteral("feld.bmp"));
    return picture;
}

const QImage& boardSnapshot()
{
    static const QImage picture = bitmapResource(QStringLiteral("start_snapshot.bmp"));
    return picture;
}

const QImage& background()
{
    static const QImage picture = decodeJpeg(resource(QStringLiteral("background.jpg")));
    return picture;
}

const QImage& icon()
{
    static const QImage picture = bitmapResource(QStringLiteral("icon32.bmp"));
    return picture;
}
} // namespace Pictures
