#pragma once

#include "platform/bmp_codec.h"

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <algorithm>

// Bitmap files put together by hand, of any depth and compression, whose
// bytes can then be made to lie. Shared by the tests and the fuzz seeds.
namespace HandmadeBmp {
// Writes the codec's headers for `header` over the first bytes of `file`.
inline void putHeaders(QByteArray& file, const BmpCodec::Header& header)
{
    const auto headers = BmpCodec::write(header);
    std::copy(headers.begin(), headers.end(), file.begin());
}

// The file header and a 40-byte information header as the codec writes
// them, then `masks` (the bytes of BI_BITFIELDS masks, or none), the colour
// table and the pixel array as given.
inline QByteArray file(qint32 width, qint32 height, int bpp, quint32 compression,
                       const QList<QRgb>& palette, const QByteArray& pixels,
                       const QByteArray& masks = {})
{
    BmpCodec::Header header = BmpCodec::describe(width, height, bpp, quint32(pixels.size()),
                                                 quint32(palette.size()), quint32(masks.size()));
    header.compression = compression;
    QByteArray out(BmpCodec::kHeadersSize, '\0');
    putHeaders(out, header);
    out += masks;
    for (QRgb c : palette)
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    return out + pixels;
}
} // namespace HandmadeBmp
