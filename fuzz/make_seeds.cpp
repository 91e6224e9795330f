// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpus: valid bitmaps of every depth and layout, cut-off
// files and headers that lie, and a few pictures of other kinds.
//
//   make_seeds <folder>   writes <folder>/bmp/*, <folder>/any/* and <folder>/marked/*
#include <QBuffer>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include "support/handmade_bmp.h"
#include "support/hostile_jpeg.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Overwrites four bytes in place, lowest byte first as BMP fields are stored: 100000 (0x000186a0)
// becomes a0 86 01 00. The array must already reach to at + 3.
void set32(QByteArray& out, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out[at + i] = char((v >> (8 * i)) & 0xff);
}
void set16(QByteArray& out, int at, quint16 v)
{
    out[at] = char(v & 0xff);
    out[at + 1] = char(v >> 8);
}

// The parts of a bitmap before they are joined. Nothing ties the size to the pixels, and the
// run-length seeds further down use that to pair a sound header with data that doesn't fit it.
struct Bmp {
    qint32 width = 1;
    qint32 height = 1; // negative: top row first
    quint16 bpp = 24;
    quint32 compression = 0;
    QList<QRgb> palette;
    QList<quint32> masks; // after the 40-byte header, for BI_BITFIELDS
    // Rows already encoded in file order, padding included.
    QByteArray pixels;
};

QByteArray file(const Bmp& b)
{
    return HandmadeBmp::file(b.width, b.height, b.bpp, b.compression, b.palette, b.pixels, b.masks);
}

// A recognisable picture: colour bands and a diagonal.
QRgb colourAt(int x, int y)
{
    // The diagonal breaks up the bands, so a picture that is mirrored or shifted no longer looks
    // the same.
    if (x == y)
        return qRgb(0, 0, 0);
    static const QRgb bands[] = {qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),
                                 qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(255, 255, 255)};
    // Bands are three pixels wide and move on by one colour every five rows: x = 7, y = 5 gives 2
    // + 1 = 3, which is yellow.
    return bands[(x / 3 + y / 5) % 6];
}
// The palette index for the same pattern. It stays below 16 even at 8 bits, so it always fits its
// pixel. The 7 added on the diagonal is odd, so at 1 bit, where the index is taken modulo 2, it
// still flips the pixel.
int indexAt(int x, int y, int bpp)
{
    return (x / 3 + y / 5 + (x == y ? 7 : 0)) % (1 << std::min(bpp, 4));
}

// The entries are not grey: red rises, green falls and blue jumps about, so that a mixed-up index
// or channel shows. With two entries they are (0, 255, 0) and (255, 0, 249). A single entry gets v
// = 0, which avoids dividing by zero.
QList<QRgb> greyPalette(int entries)
{
    QList<QRgb> palette;
    for (int i = 0; i < entries; ++i) {
        const int v = entries > 1 ? i * 255 / (entries - 1) : 0;
        palette << qRgb(v, 255 - v, (v * 7) % 256);
    }
    return palette;
}

// Uncompressed rows, bottom row first unless topDown.
Bmp plain(int width, int height, int bpp, bool topDown = false)
{
    Bmp b;
    b.width = width;
    b.height = topDown ? -height : height;
    b.bpp = quint16(bpp);
    // Only depths up to 8 bits use indices; they get the full table, 256 entries at 8 bits.
    if (bpp <= 8)
        b.palette = greyPalette(1 << bpp);
    // BMP rows are padded to four bytes: 13 pixels at 24 bits are 39 bytes and one of padding. The
    // row starts as zeros, so the padding needs no code of its own.
    const int rowBytes = int(BmpCodec::rowBytes(width, bpp));
    for (int fileRow = 0; fileRow < height; ++fileRow) {
        // With a height of 7 and the bottom row first, file row 0 holds y = 6.
        const int y = topDown ? fileRow : height - 1 - fileRow;
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb c = colourAt(x, y);
            if (bpp <= 8) {
                // The leftmost pixel takes the highest bits of a byte. At 4 bits, x = 2 starts at
                // bit 8, so it goes into byte 1 shifted by 4, and x = 3 into the same byte shifted
                // by 0. The OR relies on the row starting as zeros.
                const int bit = x * bpp;
                row[bit / 8] =
                    char(quint8(row[bit / 8]) | (indexAt(x, y, bpp) << (8 - bpp - bit % 8)));
            } else if (bpp == 16) {
                // 5-5-5 with the top bit unused: pure red becomes 0x7c00.
                const quint16 v =
                    quint16(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3));
                set16(row, 2 * x, v);
            } else {
                // Both 24 and 32 bits store blue, green, red; at 32 bits the fourth byte stays
                // zero.
                const int at = x * (bpp / 8);
                row[at] = char(qBlue(c));
                row[at + 1] = char(qGreen(c));
                row[at + 2] = char(qRed(c));
            }
        }
        b.pixels += row;
    }
    return b;
}

// BI_BITFIELDS: 16 bits as 5-6-5, 32 bits with the channels in an unusual order.
Bmp bitfields(int width, int height, int bpp)
{
    Bmp b;
    b.width = width;
    b.height = height;
    b.bpp = quint16(bpp);
    b.compression = 3;
    // In the order red, green, blue. The shifts in the loop below must match these masks, or the
    // file would show other colours than the pattern.
    b.masks = bpp == 16 ? QList<quint32>{0xf800, 0x07e0, 0x001f}
                        : QList<quint32>{0x0000ff00, 0x00ff0000, 0xff000000};
    const int rowBytes = int(BmpCodec::rowBytes(width, bpp));
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x) {
            const QRgb c = colourAt(x, y);
            // Green keeps six bits at 16 bits per pixel, the others five. At 32 bits the lowest
            // byte belongs to no mask and stays zero.
            if (bpp == 16)
                set16(row, 2 * x,
                      quint16(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3)));
            else
                set32(row, 4 * x,
                      (quint32(qRed(c)) << 8) | (quint32(qGreen(c)) << 16) |
                          (quint32(qBlue(c)) << 24));
        }
        b.pixels += row;
    }
    return b;
}

// Run-length encoded: runs of equal indices, with an absolute run and a
// delta escape in between.
Bmp rle(int width, int height, int bpp, bool longRuns = false)
{
    Bmp b;
    b.width = width;
    b.height = height;
    b.bpp = quint16(bpp);
    // 1 is BI_RLE8 and 2 is BI_RLE4.
    b.compression = bpp == 8 ? 1 : 2;
    b.palette = greyPalette(1 << bpp);
    QByteArray& out = b.pixels;
    for (int y = height - 1; y >= 0; --y) {
        int x = 0;
        if (y == height / 2 && width > 8) {
            // An absolute run of four pixels.
            out.append('\0').append(char(4));
            if (bpp == 8)
                out.append(char(1)).append(char(2)).append(char(3)).append(char(4));
            else
                out.append(char(0x12)).append(char(0x34)).append('\0').append('\0');
            x = 4;
        }
        while (x < width) {
            // With longRuns the index depends on the row alone and changes every 40 rows. Row 600
            // gives 15, the highest index that also fits in 4 bits.
            const auto at = [&](int px) { return longRuns ? (y / 40) % 16 : indexAt(px, y, bpp); };
            const int index = at(x);
            int run = 1;
            // The count is one byte, so a run ends at 255: a row of 601 equal pixels becomes runs
            // of 255, 255 and 91. A run never has length 0, since a zero count introduces an
            // escape.
            while (x + run < width && run < 255 && at(x + run) == index)
                ++run;
            // At 4 bits the index byte holds two pixels that the run alternates between, so the
            // index goes into both halves: 5 becomes 0x55.
            out.append(char(run)).append(char(bpp == 8 ? index : (index << 4) | index));
            x += run;
        }
        out.append('\0').append('\0'); // end of line
    }
    out.append('\0').append(char(1)); // end of bitmap
    return b;
}

// Encodes in memory through Qt's own writer; a quality of -1 is Qt's default. A failure is only
// reported and the caller goes on with whatever bytes there are, possibly none.
QByteArray encoded(const QImage& picture, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format, quality))
        std::fprintf(stderr, "make_seeds: cannot write %s\n", format);
    return bytes;
}

// The bitmaps' pattern as a QImage, for the formats that Qt encodes itself.
QImage testPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, colourAt(x, y));
    return picture;
}
} // namespace

int main(int argc, char** argv)
{
    // Must exist before the formats are asked for, as Qt looks for image plug-ins along the
    // application's library paths.
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds <folder>\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    // Makes the root as well and accepts a folder that is already there. If it fails, the first
    // write into the folder ends the program.
    QDir().mkpath(root + QStringLiteral("/bmp"));
    QDir().mkpath(root + QStringLiteral("/any"));
    QDir().mkpath(root + QStringLiteral("/marked"));
    int written = 0;
    // Replaces a file of the same name, but files left by an earlier run under other names stay. A
    // short write counts as a failure and ends the program with status 1, so a corpus is not left
    // incomplete unnoticed.
    const auto write = [&](const QString& path, const QByteArray& bytes) {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "make_seeds: cannot write %s\n", qPrintable(path));
            std::exit(1);
        }
        ++written;
    };
    // The list and its order must match those in fuzz_open_any, or the leading byte would pick
    // another kind there. That also means seeds fit only a fuzzer that sees the same plug-ins.
    QByteArrayList kinds = QImageReader::supportedImageFormats();
    std::sort(kinds.begin(), kinds.end()); // as fuzz_open_any picks them
    // fuzz_open_any's input: the byte picking the kind, then the file.
    const auto writeAny = [&](const QString& name, const char* kind, const QByteArray& bytes) {
        // The index is stored in a single byte, so it has to stay below 256.
        const int index = int(kinds.indexOf(QByteArray(kind)));
        if (index < 0)
            return; // no reader for this kind here
        write(root + QStringLiteral("/any/") + name, QByteArray(1, char(index)) + bytes);
    };
    // Each bitmap is written twice: bare for fuzz_open_bmp, which takes all its input as the file,
    // and behind a kind byte for fuzz_open_any.
    const auto seed = [&](const QString& name, const QByteArray& bytes) {
        write(root + QStringLiteral("/bmp/") + name + QStringLiteral(".bmp"), bytes);
        writeAny(name + QStringLiteral(".bmp"), "bmp", bytes);
    };

    // Valid bitmaps.
    for (int bpp : {1, 4, 8, 16, 24, 32})
        seed(QStringLiteral("valid_%1bpp").arg(bpp), file(plain(13, 7, bpp)));
    seed(QStringLiteral("valid_24bpp_topdown"), file(plain(13, 7, 24, true)));
    seed(QStringLiteral("valid_8bpp_topdown"), file(plain(13, 7, 8, true)));
    seed(QStringLiteral("valid_rle4"), file(rle(21, 9, 4)));
    seed(QStringLiteral("valid_rle8"), file(rle(21, 9, 8)));
    seed(QStringLiteral("valid_bitfields16"), file(bitfields(13, 7, 16)));
    seed(QStringLiteral("valid_bitfields32"), file(bitfields(13, 7, 32)));
    seed(QStringLiteral("tiny_1x1_24bpp"), file(plain(1, 1, 24)));
    seed(QStringLiteral("tiny_1x1_1bpp"), file(plain(1, 1, 1)));
    // 601 x 601 is the size of the board image that the program saves.
    seed(QStringLiteral("board_601_1bpp"), file(plain(601, 601, 1)));
    // Long runs keep this file small: most rows take three runs and a line end, 8 bytes instead of
    // 604 uncompressed.
    seed(QStringLiteral("board_601_rle8"), file(rle(601, 601, 8, true)));
    // Wider than the board's 601 pixels, while two rows keep the file small.
    seed(QStringLiteral("wider_640x2_24bpp"), file(plain(640, 2, 24)));
    // The older header with three-byte palette entries. The lengths are passed because the data
    // contains zero bytes. Each row is four bytes: 0x40 holds the pixels 0 1 0 and 0xa0 holds 1 0
    // 1.
    seed(QStringLiteral("valid_core_header"),
         HandmadeBmp::coreFile(3, 2, 1, QByteArray("\x00\x00\x00\xff\xff\xff", 6), // two colours
                               QByteArray("\x40\0\0\0\xa0\0\0\0", 8)));

    // Cut off.
    const QByteArray whole = file(plain(16, 16, 24));
    // The cuts sit around the borders: 14 ends the file header and 54 the info header, with 53 and
    // 55 on either side. 200 leaves three whole rows of 48 bytes and two bytes of a fourth, and
    // the last cut lacks a single byte.
    for (int at : {1, 2, 10, 14, 20, 40, 53, 54, 55, 200, int(whole.size()) - 1})
        seed(QStringLiteral("truncated_at_%1").arg(at), whole.left(at));
    // The five bytes are the end of bitmap, the last end of line and the index of the last run,
    // whose count is left alone.
    seed(QStringLiteral("truncated_rle8"), file(rle(21, 9, 8)).chopped(5));
    // 100 bytes of palette are 25 of the 256 four-byte entries, and no pixels follow.
    seed(QStringLiteral("truncated_palette"), file(plain(13, 7, 8)).left(14 + 40 + 100));

    // Headers that lie. Offsets: 2 file size, 10 pixel offset, 14 header
    // size, 18 width, 22 height, 26 planes, 28 bpp, 30 compression, 34 image
    // size, 46 colours used.
    struct Lie {
        // Goes into the seed's file name, so it must be unique in the list or a later lie would
        // overwrite an earlier one.
        const char* name;
        std::function<void(QByteArray&)> change;
    };
    // One base with a palette and one without, since the same lie leads a reader down different
    // paths.
    const QByteArray small8 = file(plain(13, 7, 8));
    const QByteArray small24 = file(plain(13, 7, 24));
    // Each entry changes one field, or two that belong together, and leaves the rest valid, so
    // that a reader gets as far as the lie. Some values sit on a limit: 0x80000000 as a height has
    // no positive counterpart in 32 bits, and 257 colours is one more than 8 bits can index.
    const QList<Lie> lies = {
        {"width_huge", [](QByteArray& b) { set32(b, 18, 0x7fffffff); }},
        {"height_huge", [](QByteArray& b) { set32(b, 22, 0x7fffffff); }},
        {"both_huge",
         [](QByteArray& b) {
             // Each side fits in 32 bits, but their product of 10,000,000,000 pixels does not.
             set32(b, 18, 100000);
             set32(b, 22, 100000);
         }},
        {"width_65536",
         [](QByteArray& b) {
             // One more than 16 bits can hold; the height of 1 keeps the announced area at 65536
             // pixels.
             set32(b, 18, 65536);
             set32(b, 22, 1);
         }},
        {"height_most_negative", [](QByteArray& b) { set32(b, 22, 0x80000000u); }},
        {"width_negative", [](QByteArray& b) { set32(b, 18, quint32(-13)); }},
        {"width_zero", [](QByteArray& b) { set32(b, 18, 0); }},
        {"height_zero", [](QByteArray& b) { set32(b, 22, 0); }},
        {"offset_beyond_file", [](QByteArray& b) { set32(b, 10, 0x00100000); }},
        {"offset_huge", [](QByteArray& b) { set32(b, 10, 0xfffffff0u); }},
        {"offset_zero", [](QByteArray& b) { set32(b, 10, 0); }},
        {"offset_inside_header", [](QByteArray& b) { set32(b, 10, 20); }},
        {"file_size_negative", [](QByteArray& b) { set32(b, 2, 0xffffffffu); }},
        {"image_size_negative", [](QByteArray& b) { set32(b, 34, 0xffffffffu); }},
        {"header_size_zero", [](QByteArray& b) { set32(b, 14, 0); }},
        {"header_size_huge", [](QByteArray& b) { set32(b, 14, 0x7fffffff); }},
        {"header_size_64", [](QByteArray& b) { set32(b, 14, 64); }},
        {"header_size_108", [](QByteArray& b) { set32(b, 14, 108); }},
        {"header_size_124", [](QByteArray& b) { set32(b, 14, 124); }},
        {"planes_zero", [](QByteArray& b) { set16(b, 26, 0); }},
        {"bpp_0", [](QByteArray& b) { set16(b, 28, 0); }},
        {"bpp_7", [](QByteArray& b) { set16(b, 28, 7); }},
        {"bpp_64", [](QByteArray& b) { set16(b, 28, 64); }},
        {"bpp_65535", [](QByteArray& b) { set16(b, 28, 65535); }},
        {"compression_unknown", [](QByteArray& b) { set32(b, 30, 7); }},
        {"compression_jpeg", [](QByteArray& b) { set32(b, 30, 4); }},
        {"compression_rle8_on_24bpp", [](QByteArray& b) { set32(b, 30, 1); }},
        {"bitfields_without_masks", [](QByteArray& b) { set32(b, 30, 3); }},
        {"colours_huge", [](QByteArray& b) { set32(b, 46, 0xffffffffu); }},
        {"colours_257", [](QByteArray& b) { set32(b, 46, 257); }},
        {"important_huge", [](QByteArray& b) { set32(b, 50, 0xffffffffu); }},
        {"not_bm", [](QByteArray& b) { b[0] = 'X'; }},
    };
    for (const Lie& lie : lies) {
        for (const auto& [depth, base] : {std::pair{8, small8}, std::pair{24, small24}}) {
            // A fresh copy each time, so that lies don't add up.
            QByteArray bytes = base;
            lie.change(bytes);
            seed(QStringLiteral("lie_%1_%2bpp").arg(QLatin1String(lie.name)).arg(depth), bytes);
        }
    }
    {
        // Run-length data that runs off the picture: a long run, a delta far
        // beyond the edge, and no end marker.
        Bmp b = rle(8, 4, 8);
        // On a picture of 8 x 4: a run of 255 pixels, a delta of 255 columns and 255 rows, another
        // run of 255, then a line end. The length is given because the data contains zero bytes.
        b.pixels = QByteArray("\xff\x01\x00\x02\xff\xff\xff\x02\x00\x00", 10);
        seed(QStringLiteral("rle8_runs_off_the_edge"), file(b));
        Bmp c = rle(8, 4, 4);
        // The absolute run announces 255 pixels, which need 128 bytes at 4 bits, but only eight
        // bytes follow.
        c.pixels = QByteArray("\x00\xff\x12\x34\x00\x02\x80\x80\xff\x11", 10);
        seed(QStringLiteral("rle4_absolute_run_beyond_data"), file(c));
        Bmp d = rle(8, 4, 8);
        d.pixels.clear();
        // 40 line ends for four rows, and no end of bitmap.
        for (int i = 0; i < 40; ++i)
            d.pixels.append('\0').append('\0'); // only line ends
        seed(QStringLiteral("rle8_only_line_ends"), file(d));
    }
    // In the any folder this still holds the kind byte, so fuzz_open_any gets past its check for
    // empty input and opens a file of no bytes.
    seed(QStringLiteral("empty"), QByteArray());
    seed(QStringLiteral("text"), QByteArray("Hallo, das ist kein Bild.\n"));

    // fuzz_open_marked's input: the byte choosing the board fields, then the
    // bitmap. Every kind (the first eleven bytes) on a small picture and on
    // pictures of the board's size; numbers written as they are, known
    // (20, 30) and unknown; and files that carry their own fields.
    const auto writeMarked = [&](const QString& name, int choice, const QByteArray& bytes) {
        // A choice of 255 may be negative as a char, but the fuzzer reads the byte back as
        // unsigned.
        write(root + QStringLiteral("/marked/") + name, QByteArray(1, char(choice)) + bytes);
    };
    {
        const QByteArray board1 = file(plain(601, 601, 1));
        const QByteArray boardRle = file(rle(601, 601, 8, true));
        // 11 stands for the number of kinds. fuzz_open_marked compares its byte with the size of
        // BoardKind::all(), so when a kind is added this bound and the numbers below must move
        // with it.
        for (int kind = 0; kind < 11; ++kind) {
            writeMarked(QStringLiteral("kind%1_small24").arg(kind), kind, small24);
            writeMarked(QStringLiteral("kind%1_board_1bpp").arg(kind), kind, board1);
            writeMarked(QStringLiteral("kind%1_board_rle8").arg(kind), kind, boardRle);
        }
        // 11 is the first byte past the kinds, and 127 the last that is still written as a number.
        for (int number : {11, 12, 20, 30, 31, 127})
            writeMarked(QStringLiteral("number%1_small8").arg(number), number, small8);
        // Fills the same two header fields, at offsets 6 and 8, that fuzz_open_marked would write.
        // They only reach the program with a choice of 128 or more, hence the 255 below.
        const auto ownFields = [&](quint16 magic, quint16 number) {
            QByteArray bytes = small24;
            set16(bytes, 6, magic);
            set16(bytes, 8, number);
            return bytes;
        };
        writeMarked(QStringLiteral("own_circle"), 255, ownFields(0x5750, 30));
        writeMarked(QStringLiteral("own_number_65535"), 255, ownFields(0x5750, 0xffff));
        writeMarked(QStringLiteral("own_other_magic"), 255, ownFields(0x5751, 30));
        // The choice of 3 gives the header a valid mark, so the file names a board although its
        // width is impossible.
        writeMarked(QStringLiteral("own_lie_width_huge"), 3, [&] {
            QByteArray bytes = small24;
            set32(bytes, 18, 0x7fffffff);
            return bytes;
        }());
        // 30 bytes keep the 14 of the file header, where the mark goes, and break off inside the
        // info header.
        writeMarked(QStringLiteral("own_truncated"), 10, small24.left(30));
    }

    // Other kinds for fuzz_open_any.
    const QImage picture = testPicture(23, 17);
    writeAny(QStringLiteral("picture.png"), "png", encoded(picture, "PNG"));
    // The converted picture has an alpha channel, though every pixel in it is opaque.
    writeAny(QStringLiteral("picture_alpha.png"), "png",
             encoded(picture.convertToFormat(QImage::Format_ARGB32), "PNG"));
    writeAny(QStringLiteral("picture_indexed.png"), "png",
             encoded(picture.convertToFormat(QImage::Format_Indexed8), "PNG"));
    writeAny(QStringLiteral("picture.jpg"), "jpg", encoded(picture, "JPEG", 80));
    // Qt lists jpg and jpeg as separate kinds, so this seed gets another first byte and another
    // file extension than the one above.
    writeAny(QStringLiteral("picture_grey.jpeg"), "jpeg",
             encoded(picture.convertToFormat(QImage::Format_Grayscale8), "JPEG", 50));
    writeAny(QStringLiteral("picture.ppm"), "ppm", encoded(picture, "PPM"));
    writeAny(QStringLiteral("picture.pgm"), "pgm", encoded(picture, "PGM"));
    writeAny(QStringLiteral("picture.pbm"), "pbm", encoded(picture, "PBM"));
    // Written by hand, because Qt's own writer produces the binary form of PPM.
    writeAny(QStringLiteral("picture_ascii.ppm"), "ppm",
             QByteArray("P3\n2 2\n255\n255 0 0 0 255 0\n0 0 255 1 2 3\n"));
    writeAny(QStringLiteral("picture.xbm"), "xbm", encoded(picture, "XBM"));
    writeAny(QStringLiteral("picture.xpm"), "xpm",
             encoded(picture.convertToFormat(QImage::Format_Indexed8), "XPM"));
    writeAny(QStringLiteral("picture.ico"), "ico", encoded(picture, "ICO"));
    writeAny(QStringLiteral("picture.cur"), "cur", encoded(picture, "CUR"));
    // Given as bytes because Qt reads GIF but has no writer for it.
    writeAny(QStringLiteral("picture.gif"), "gif",
             QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c000000000"
                                 "10001000002024401003b"));
    writeAny(QStringLiteral("board.png"), "png", encoded(testPicture(601, 601), "PNG"));

    // Pictures that cost far more to decode than their few bytes: a tiny
    // progressive JPEG announcing 8000 x 8000 pixels with 1,000 scans (7 s
    // and 667 MB before it was refused), the board's size with 2,000
    // scans, and a picture of the largest size with one scan more than its
    // share. A real progressive JPEG beside them.
    writeAny(QStringLiteral("scans_8000x8000_1000.jpg"), "jpg",
             HostileJpeg::emptyScans(8000, 8000, 1000));
    writeAny(QStringLiteral("scans_601x601_2000.jpg"), "jpg",
             HostileJpeg::emptyScans(601, 601, 2000));
    writeAny(QStringLiteral("scans_6000x4000_17_grey.jpeg"), "jpeg",
             HostileJpeg::emptyScans(6000, 4000, 17, 1));
    {
        // One bit per pixel keeps this at 8 MB here, where 32 bits would take 256 MB. The fill is
        // needed because a new QImage holds undefined pixels, and a uniform picture compresses to
        // a small file.
        QImage blank(8000, 8000, QImage::Format_Mono);
        blank.fill(0);
        writeAny(QStringLiteral("huge_8000x8000.png"), "png", encoded(blank, "PNG"));
    }
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // QImage::save, which encoded() uses, has no setting for progressive scans, so the writer
        // is set up directly.
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(true);
        writer.write(testPicture(61, 47));
        writeAny(QStringLiteral("picture_progressive.jpg"), "jpg", bytes);
    }

    // Counts files, not seeds: a bitmap written to both folders counts twice, and a kind without a
    // reader here not at all.
    std::printf("make_seeds: %d files in %s\n", written, qPrintable(root));
    return 0;
}
