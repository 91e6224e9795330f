#include "board/pictures.h"

#include "platform/bitmap_file.h"
#include "platform/canvas.h"
#include "platform/errors.h"
#include "platform/jpeg_image.h"

#include <QFile>

namespace {
QByteArray resource(const QString& name)
{
    QFile file(QStringLiteral(":/pictures/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw PinnwerkError(QStringLiteral("Bild '%1' fehlt im Programm").arg(name));
    return file.readAll();
}

QImage bitmapResource(const QString& name)
{
    const QByteArray bytes = resource(name);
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
