// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/image/bmp_codec.h"

#include <QByteArray>
#include <QList>
#include <QRgb>

#include <algorithm>

// Bitmap files put together by hand, of any depth and compression, whose
// bytes can then be made to lie. Shared by the tests and the fuzz seeds.
namespace HandmadeBmp {
// Little-endian, as every number in a bitmap file.
inline void append16(QByteArray& out, quint16 v)
{
    out.append(char(v & 0xff)).append(char(v >> 8));
}
inline void append32(QByteArray& out, quint32 v)
{
    for (int s = 0; s < 32; s += 8)
        out.append(char((v >> s) & 0xff));
}

// Writes the codec's headers for `header` over the first bytes of `file`.
inline void putHeaders(QByteArray& file, const BmpCodec::Header& header)
{
    const auto headers = BmpCodec::write(header);
    std::copy(headers.begin(), headers.end(), file.begin());
}

// The file header and a 40-byte information header as the codec writes
// them, then the BI_BITFIELDS `masks` (or none), the colour table and the
// pixel array as given.
inline QByteArray file(qint32 width, qint32 height, int bpp, quint32 compression,
                       const QList<QRgb>& palette, const QByteArray& pixels,
                       const QList<quint32>& masks = {})
{
    BmpCodec::Header header =
        BmpCodec::describe(width, height, bpp, quint32(pixels.size()), quint32(palette.size()),
                           quint32(4 * masks.size()));
    header.compression = compression;
    QByteArray out(BmpCodec::kHeadersSize, '\0');
    putHeaders(out, header);
    for (quint32 mask : masks)
        append32(out, mask);
    for (QRgb c : palette)
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    return out + pixels;
}

// A bitmap with the old 12-byte core header (16-bit sizes, one plane), then
// the colour table (three bytes an entry) and the pixel array as given.
inline QByteArray coreFile(quint16 width, quint16 height, quint16 bpp, const QByteArray& table,
                           const QByteArray& pixels)
{
    const quint32 offset = BmpCodec::kFileHeaderSize + BmpCodec::kCoreHeaderSize + table.size();
    QByteArray out("BM");
    append32(out, offset + pixels.size());
    append32(out, 0);
    append32(out, offset);
    append32(out, BmpCodec::kCoreHeaderSize);
    append16(out, width);
    append16(out, height);
    append16(out, 1);
    append16(out, bpp);
    return out + table + pixels;
}
} // namespace HandmadeBmp
