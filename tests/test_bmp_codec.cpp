// SPDX-License-Identifier: GPL-3.0-or-later
// The bitmap header codec, without a window: headers of every size and of
// lying values are read as they stand, cut-off ones are refused, and what
// the writer writes reads back, through the codec and through Qt's reader.
#include "model/image/bmp_codec.h"
#include "support/handmade_bmp.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QtEndian>

#include <climits>
#include <functional>

using BmpCodec::Header;
// Lets QtTest keep a Header in a data column and fetch it again; the macro has to stand outside
// every namespace.
Q_DECLARE_METATYPE(BmpCodec::Header)

namespace {
QByteArray bytesOf(const Header& header)
{
    // Gives 54 bytes, 14 of file header and 40 of information header. The fixed offsets used by
    // the cases below count from the start of these bytes.
    const auto headers = BmpCodec::write(header);
    return QByteArray(reinterpret_cast<const char*>(headers.data()), int(headers.size()));
}

void set32(QByteArray& bytes, int at, quint32 value)
{
    // Bitmap numbers are little-endian whatever the machine. Nothing checks the range, so at + 4
    // must lie within the array. The non-const data() detaches a shared array first, which keeps
    // the original of a copied one unchanged.
    qToLittleEndian(value, bytes.data() + at);
}

void set16(QByteArray& bytes, int at, quint16 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// 13 x 7 pixels of 24 bits, with a different resolution across and down.
Header base()
{
    // A row of 13 pixels takes 39 bytes, padded to 40, so the image size is 7 * 40 = 280. Only the
    // resolution across is then changed, so that reading the two in swapped order would show.
    Header h = BmpCodec::describe(13, 7, 24, 7 * 40);
    h.xPixelsPerMetre = 3780;
    return h;
}

// A core-header bitmap of two colours.
QByteArray coreFile(quint16 width, quint16 height)
{
    // The 6 zero bytes are two table entries of 3 bytes, the 8 are two rows of 4. The amount stays
    // the same for every width and height, so larger sizes announce more than the file holds.
    return HandmadeBmp::coreFile(width, height, 1, QByteArray(6, '\0'), QByteArray(8, '\0'));
}

// What parsing coreFile() must give. The pixels begin after 14 + 12 + 6 = 32 bytes and end at 40.
// Fields that a core header does not have keep the defaults of Header.
Header coreHeader(std::int32_t width, std::int32_t height)
{
    Header h;
    h.fileSize = 40;
    h.pixelOffset = 32;
    h.infoSize = 12;
    h.width = width;
    h.height = height;
    h.planes = 1;
    h.bpp = 1;
    return h;
}

// A small picture of distinct colours, its rows as a file holds them.
QImage picture(int width, int height)
{
    // Red grows with the column and green with the row, so a pixel taken from the wrong place is
    // noticed: (2, 1) is 90, 65, 25. Up to 7 columns and 5 rows these two stay below 256.
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(40 * x + 10, 60 * y + 5, (x * 7 + y * 11) % 256));
    return image;
}
} // namespace

class BmpCodecTests : public QObject {
    Q_OBJECT
private slots:
    void headersAreReadAsTheyStand_data();
    void headersAreReadAsTheyStand();
    void rowsArePaddedToFourBytes();
    void writtenHeadersReadBack_data();
    void writtenHeadersReadBack();
};

// Each row gives the bytes, whether they parse, the header expected and its number of rows.
// Refused input carries an empty Header that the test never compares.
void BmpCodecTests::headersAreReadAsTheyStand_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<Header>("expected");
    QTest::addColumn<qint64>("rows");

    const Header b = base();
    const QByteArray info = bytesOf(b);
    // Makes one change twice, in the raw bytes and in the expected header, each time starting from
    // fresh copies of the base, so that no case inherits the change of another.
    const auto changed = [&](const std::function<void(QByteArray&, Header&)>& change) {
        QByteArray bytes = info;
        Header h = b;
        change(bytes, h);
        return std::pair{bytes, h};
    };
    const auto row = [](const char* name, const std::pair<QByteArray, Header>& file, qint64 rows) {
        QTest::newRow(name) << file.first << true << file.second << rows;
    };
    const auto refused = [](const char* name, const QByteArray& bytes) {
        QTest::newRow(name) << bytes << false << Header() << qint64(0);
    };

    row("40-byte information header", {info, b}, 7);
    // The height is stored as 0xfffffff9, which is -7 as a signed number: the sign stays in the
    // height, and rows() gives 7.
    row("top-down", changed([](QByteArray& bytes, Header& h) {
            set32(bytes, 22, quint32(-7));
            h.height = -7;
        }),
        7);
    // The smallest 32-bit number has no positive counterpart in 32 bits. Its 2147483648 rows fit
    // only because rows() is compared as a 64-bit value.
    row("most negative height", changed([](QByteArray& bytes, Header& h) {
            set32(bytes, 22, 0x80000000u);
            h.height = INT_MIN;
        }),
        qint64(1) << 31);
    row("huge width", changed([](QByteArray& bytes, Header& h) {
            set32(bytes, 18, 0x7fffffff);
            h.width = INT_MAX;
        }),
        7);
    row("negative width", changed([](QByteArray& bytes, Header& h) {
            set32(bytes, 18, quint32(-13));
            h.width = -13;
        }),
        7);
    // Every changed field has its highest bit set, so reading one of them as signed or too narrow
    // gives another number. Different values show two exchanged fields.
    row("huge unsigned values", changed([](QByteArray& bytes, Header& h) {
            set32(bytes, 2, 0xffffffffu);
            set32(bytes, 10, 0xfffffff0u);
            set16(bytes, 26, 65535);
            set16(bytes, 28, 65535);
            set32(bytes, 30, 0xfffffffeu);
            set32(bytes, 34, 0xfffffffdu);
            set32(bytes, 46, 0xfffffffcu);
            set32(bytes, 50, 0xfffffffbu);
            h.fileSize = 0xffffffffu;
            h.pixelOffset = 0xfffffff0u;
            h.planes = 65535;
            h.bpp = 65535;
            h.compression = 0xfffffffeu;
            h.imageSize = 0xfffffffdu;
            h.coloursUsed = 0xfffffffcu;
            h.coloursImportant = 0xfffffffbu;
        }),
        7);
    // For 108 the array grows by 68 bytes to 122, which is also the new pixel offset. The cut
    // variant keeps only the first 54 bytes and must give the same header: the rest is not needed
    // for reading.
    for (const quint32 size : {108u, 124u}) {
        const auto larger = changed([size](QByteArray& bytes, Header& h) {
            set32(bytes, 14, size);
            set32(bytes, 10, 14 + size);
            bytes.append(QByteArray(int(size) - 40, '\x5a')); // masks, colour space
            h.infoSize = size;
            h.pixelOffset = 14 + size;
        });
        row(size == 108 ? "108-byte header" : "124-byte header", larger, 7);
        row(size == 108 ? "108-byte header cut after 40 bytes"
                        : "124-byte header cut after 40 bytes",
            {larger.first.left(54), larger.second}, 7);
    }
    // The announced header size is kept as it stands, although the array holds only 54 bytes.
    row("huge header size", changed([](QByteArray& bytes, Header& h) {
            set32(bytes, 14, 0x7fffffffu);
            h.infoSize = 0x7fffffffu;
        }),
        7);
    row("12-byte core header", {coreFile(3, 2), coreHeader(3, 2)}, 2);
    // Core sizes are unsigned 16-bit numbers: 65535 must stay 65535 and not become -1, which would
    // also turn the picture top-down.
    row("core header of the largest sizes", {coreFile(65535, 65535), coreHeader(65535, 65535)},
        65535);
    row("core header cut after it", {coreFile(3, 2).left(26), coreHeader(3, 2)}, 2);

    refused("empty", QByteArray());
    refused("not BM", changed([](QByteArray& bytes, Header&) { bytes[1] = 'A'; }).first);
    refused("file header only", info.left(14));
    // The size field takes bytes 14 to 17, so 17 bytes leave it one short. The two cuts after it
    // are likewise one byte below the limit: 53 of 54, and 25 of 26.
    refused("header size cut", info.left(17));
    refused("information header cut", info.left(53));
    refused("core header cut", coreFile(3, 2).left(25));
    // Neither the 12 of a core header nor at least 40: sizes in between and below are refused even
    // though enough bytes follow.
    for (const quint32 size : {0u, 11u, 13u, 16u, 39u}) {
        QByteArray bytes = info;
        set32(bytes, 14, size);
        refused(qPrintable(QStringLiteral("header size %1").arg(size)), bytes);
    }
}

void BmpCodecTests::headersAreReadAsTheyStand()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, parsed);
    QFETCH(Header, expected);
    QFETCH(qint64, rows);
    const auto h = BmpCodec::parse(bytes.constData(), std::size_t(bytes.size()));
    QCOMPARE(h.has_value(), parsed);
    // A refused header has no value, so going on would read through an empty optional.
    if (!parsed)
        return;
    QCOMPARE(h->fileSize, expected.fileSize);
    QCOMPARE(h->pixelOffset, expected.pixelOffset);
    QCOMPARE(h->infoSize, expected.infoSize);
    QCOMPARE(h->width, expected.width);
    QCOMPARE(h->height, expected.height);
    QCOMPARE(h->planes, expected.planes);
    QCOMPARE(h->bpp, expected.bpp);
    QCOMPARE(h->compression, expected.compression);
    QCOMPARE(h->imageSize, expected.imageSize);
    QCOMPARE(h->xPixelsPerMetre, expected.xPixelsPerMetre);
    QCOMPARE(h->yPixelsPerMetre, expected.yPixelsPerMetre);
    QCOMPARE(h->coloursUsed, expected.coloursUsed);
    QCOMPARE(h->coloursImportant, expected.coloursImportant);
    // The fields were compared singly first, so a difference is reported under its name; this line
    // also tries the equality of Header itself.
    QVERIFY(*h == expected);
    QCOMPARE(h->rows(), rows);
    QCOMPARE(h->topDown(), expected.height < 0);
}

void BmpCodecTests::rowsArePaddedToFourBytes()
{
    // A row is its bits rounded up to whole groups of 32. One bit takes 4 bytes, 33 bits take 8,
    // and 601 pixels of 24 bits take 1803 bytes, padded to 1804.
    QCOMPARE(BmpCodec::rowBytes(1, 1), qint64(4));
    QCOMPARE(BmpCodec::rowBytes(33, 1), qint64(8));
    QCOMPARE(BmpCodec::rowBytes(3, 4), qint64(4));
    QCOMPARE(BmpCodec::rowBytes(5, 8), qint64(8));
    QCOMPARE(BmpCodec::rowBytes(3, 16), qint64(8));
    QCOMPARE(BmpCodec::rowBytes(13, 24), qint64(40));
    QCOMPARE(BmpCodec::rowBytes(601, 24), qint64(1804));
    QCOMPARE(BmpCodec::rowBytes(601, 32), qint64(2404));
    // Beyond 32 bits: the open path measures announced sizes with it.
    QCOMPARE(BmpCodec::rowBytes(0x7fffffff, 32), qint64(0x7fffffff) * 4);
}

// Covers both row orders, with and without a colour table, and with spare bytes before the pixels,
// since each of these moves the place where a pixel is found.
void BmpCodecTests::writtenHeadersReadBack_data()
{
    QTest::addColumn<int>("bpp");
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("gap");
    QTest::newRow("24 bits, bottom-up") << 24 << false << 0 << 0;
    QTest::newRow("32 bits, top-down, pixels moved on") << 32 << true << 0 << 6;
    QTest::newRow("8 bits, a table of 6 colours") << 8 << false << 6 << 0;
    QTest::newRow("8 bits, top-down, table and gap") << 8 << true << 6 << 10;
}

// A 3 x 2 picture written with the writer's headers: the codec reads the
// headers back as written, and Qt's reader finds the pixels, the colour
// table and the resolution where the headers say.
void BmpCodecTests::writtenHeadersReadBack()
{
    QFETCH(int, bpp);
    QFETCH(bool, topDown);
    QFETCH(int, colours);
    QFETCH(int, gap);
    const QImage expected = picture(3, 2);
    const int rowBytes = int(BmpCodec::rowBytes(3, bpp));
    // With 8 bits, 6 colours and a gap of 10 the pixels start at 54 + 6 * 4 + 10 = 88, and two
    // rows of 4 bytes bring the file to 96.
    Header header = BmpCodec::describe(3, topDown ? -2 : 2, bpp, quint32(2 * rowBytes),
                                       quint32(colours), quint32(gap));
    header.xPixelsPerMetre = 3780; // 96 dpi across, 72 down

    QByteArray file = bytesOf(header);
    // Entry i holds the colour of pixel (i % 3, i / 3) as blue, green, red and a zero byte. The
    // pixel rows below must number their pixels the same way.
    for (int i = 0; i < colours; ++i) // the table holds the picture's colours
        file.append(char(qBlue(expected.pixel(i % 3, i / 3))))
            .append(char(qGreen(expected.pixel(i % 3, i / 3))))
            .append(char(qRed(expected.pixel(i % 3, i / 3))))
            .append('\0');
    file.append(QByteArray(gap, '\x77'));
    // Everything before the pixels has been written by now, so the length so far must be the
    // offset the header announces.
    QCOMPARE(file.size(), int(header.pixelOffset));
    for (int fileRow = 0; fileRow < 2; ++fileRow) {
        // A bottom-up file begins with the lowest row: file row 0 is y = 1 there, but y = 0 when
        // top-down.
        const int y = topDown ? fileRow : 1 - fileRow;
        // Starts as zeros over the padded length, so the bytes after the third pixel are already
        // in place: 3 of 12 with 24 bits, 1 of 4 with 8 bits.
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < 3; ++x) {
            const QRgb c = expected.pixel(x, y);
            if (bpp == 8) {
                // The index of the matching table entry; pixel (2, 1) gives 5, the last of the
                // six.
                row[x] = char(y * 3 + x);
            } else {
                const int at = x * bpp / 8;
                row[at] = char(qBlue(c));
                row[at + 1] = char(qGreen(c));
                row[at + 2] = char(qRed(c));
                if (bpp == 32)
                    row[at + 3] = char(0xff);
            }
        }
        file += row;
    }
    QCOMPARE(file.size(), int(header.fileSize));

    const auto read = BmpCodec::parse(file.constData(), std::size_t(file.size()));
    QVERIFY(read.has_value());
    QVERIFY(*read == header);
    QCOMPARE(read->infoSize, quint32(BmpCodec::kInfoHeaderSize));
    QCOMPARE(read->planes, quint16(1));

    // Qt decodes the same bytes independently of the codec, so a mistake shared by write() and
    // parse() would still come out here.
    const QImage byQt = QImage::fromData(file, "BMP");
    QVERIFY(!byQt.isNull());
    QCOMPARE(byQt.size(), expected.size());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(byQt.pixel(x, y) & 0xffffff, expected.pixel(x, y) & 0xffffff);
    // The two directions differ: 3780 was set by hand, while the value down is the one describe()
    // filled in.
    QCOMPARE(byQt.dotsPerMeterX(), 3780);
    QCOMPARE(byQt.dotsPerMeterY(), BmpCodec::k72Dpi);
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    BmpCodecTests tests;
    // qExec returns the number of failed tests, so the exit status is zero only when none failed.
    return QTest::qExec(&tests, argc, argv);
}
#include "test_bmp_codec.moc"
