// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "handmade_bmp.h"

#include <QByteArray>
#include <QList>
#include <QPoint>

#include <vector>

// Own-task blocks taken apart and put together by hand, as the README lays
// them out: to find their parts, to change them and to seal them again as a
// forger would. Shared by the tests and the fuzz seeds.
namespace OwnTaskBlocks {
// CRC-32 bit by bit, to reseal a block whose bytes a test changed.
inline quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

inline quint32 get32(const QByteArray& b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 |
           quint32(quint8(b[at + 2])) << 16 | quint32(quint8(b[at + 3])) << 24;
}
inline quint16 get16(const QByteArray& b, qsizetype at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

inline void set32(QByteArray& b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (8 * i));
}
inline void set16(QByteArray& b, qsizetype at, quint16 v)
{
    b[at] = char(v);
    b[at + 1] = char(v >> 8);
}

// Where the parts of a file's block lie, as the README lays them out.
struct Layout {
    qsizetype block = 0; // where the block begins
    struct Part {
        QByteArray id;
        qsizetype at;      // its head
        qsizetype payload; // its payload
        qsizetype length;
    };
    std::vector<Part> parts;
    qsizetype checksum = 0;
    const Part& part(const char* id) const
    {
        for (const Part& p : parts)
            if (p.id == id)
                return p;
        qFatal("no such part");
    }
};

inline Layout layoutOf(const QByteArray& file, qsizetype block)
{
    Layout l;
    l.block = block;
    const quint32 sections = get32(file, block + 16);
    qsizetype at = block + 20;
    for (quint32 i = 0; i < sections; ++i) {
        const qsizetype length = get32(file, at + 8);
        l.parts.push_back({file.mid(at, 4), at, at + 12, length});
        at += 12 + length;
    }
    l.checksum = at;
    return l;
}

// The block's checksum made to fit its bytes again, as a forger would.
inline QByteArray resealed(QByteArray file, qsizetype block)
{
    const qsizetype length = get32(file, block + 12);
    if (block + length <= file.size())
        set32(file, block + length - 4, crc32(file.mid(block, length - 4)));
    return file;
}

// A part's payload replaced, with the lengths and the checksum made to fit.
inline QByteArray withPart(const QByteArray& file, const Layout& l, const char* id,
                           const QByteArray& payload)
{
    const Layout::Part& p = l.part(id);
    QByteArray out = file;
    out.replace(p.payload, p.length, payload);
    set32(out, p.at + 8, quint32(payload.size()));
    set32(out, l.block + 12, get32(file, l.block + 12) + quint32(payload.size() - p.length));
    return resealed(out, l.block);
}

// A document part of `count` records, each given whole.
inline QByteArray documentPart(const QList<QByteArray>& records, quint32 count)
{
    QByteArray out;
    HandmadeBmp::append32(out, count);
    for (const QByteArray& r : records)
        out += r;
    return out;
}
inline QByteArray record(quint8 type, const QByteArray& fields)
{
    QByteArray out(1, char(type));
    HandmadeBmp::append32(out, quint32(fields.size()));
    return out + fields;
}
// A line's record: kind, snapped, band, from, to, colour, width.
inline QByteArray lineRecord(int band, QPoint from, QPoint to, int width = 3, quint8 kind = 0)
{
    QByteArray f;
    f.append(char(kind)).append(char(1));
    for (qint32 v : {band, from.x(), from.y(), to.x(), to.y()})
        HandmadeBmp::append32(f, quint32(v));
    HandmadeBmp::append32(f, 0xff0000ffu);
    HandmadeBmp::append32(f, quint32(width));
    return record(2, f);
}
} // namespace OwnTaskBlocks
