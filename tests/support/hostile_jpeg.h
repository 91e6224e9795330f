// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// A progressive JPEG that announces its size and then carries nothing but
// scan headers: the first scan takes the DC coefficients of every colour,
// each further one the AC coefficients of one colour. Each scan is ten
// bytes, yet the decoder passes over the whole announced picture for it.
// Shared by the tests and the fuzz seeds.
namespace HostileJpeg {
inline void put16(QByteArray& out, int value)
{
    out.append(char((value >> 8) & 0xff)).append(char(value & 0xff));
}

inline QByteArray emptyScans(int width, int height, int scans, int colours = 3)
{
    QByteArray out("\xff\xd8", 2);
    out.append("\xff\xdb", 2); // one quantisation table of ones
    put16(out, 67);
    out.append('\0').append(QByteArray(64, '\x01'));
    out.append("\xff\xc2", 2); // progressive frame
    put16(out, 8 + 3 * colours);
    out.append('\x08');
    put16(out, height);
    put16(out, width);
    out.append(char(colours));
    for (int c = 1; c <= colours; ++c)
        out.append(char(c)).append('\x11').append('\0');
    // DC and AC table 0: the one-bit code "0" for symbol 0 (a difference of
    // 0, an end of band), so that the zeros the decoder fills in for the
    // missing data decode.
    for (char tableClass : {'\x00', '\x10'}) {
        out.append("\xff\xc4", 2);
        put16(out, 2 + 1 + 16 + 1);
        out.append(tableClass).append('\x01').append(QByteArray(15, '\0')).append('\0');
    }
    for (int scan = 0; scan < scans; ++scan) {
        const int inScan = scan == 0 ? colours : 1;
        out.append("\xff\xda", 2);
        put16(out, 6 + 2 * inScan);
        out.append(char(inScan));
        for (int c = 0; c < inScan; ++c)
            out.append(char(scan == 0 ? c + 1 : 1 + (scan - 1) % colours)).append('\0');
        out.append(scan == 0 ? '\0' : '\x01').append(scan == 0 ? '\0' : '\x3f').append('\0');
    }
    out.append("\xff\xd9", 2);
    return out;
}
} // namespace HostileJpeg
