// SPDX-License-Identifier: GPL-3.0-or-later
// The own-tasks window: its texts, saving the board as a bitmap file and
// opening pictures back onto the board.
#include "support/files.h"
#include "support/handmade_bmp.h"
#include "support/program.h"
#include "support/stderr_capture.h"

#include "app/background_image.h"
#include "model/board/pictures.h"
#include "model/errors.h"
#include "model/image/bitmap_file.h"
#include "model/texts/user_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextEdit>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// The pen colour that an open sets, together with a width of 3. The tests choose another colour
// first where they have to tell a reset from no change.
const QColor kPurple(163, 73, 164);

// Reads a little-endian number at a byte offset, which need not be aligned. Nothing checks the
// range: the caller must have at least four bytes from there on.
quint32 le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// The small test picture: 3 x 2 pixels, given as indices into kColours,
// top row first.
const QList<QRgb> kColours = {qRgb(0, 0, 0),   qRgb(255, 255, 255), qRgb(255, 0, 0),
                              qRgb(0, 255, 0), qRgb(0, 0, 255),     qRgb(255, 255, 0)};
// Top row red, green, blue; bottom row white, black, yellow. All six differ, so swapped rows,
// columns or channels show up.
const QList<int> kSix = {2, 3, 4, 1, 0, 5};
// For one bit per pixel, which can name just the first two colours.
const QList<int> kTwo = {1, 0, 1, 0, 1, 0};

// Turns a running index into a position: index 4 is column 4 % 3 = 1 in row 4 / 3 = 1.
QImage expectedPicture(const QList<int>& indices)
{
    QImage picture(3, 2, QImage::Format_RGB32);
    for (int i = 0; i < 6; ++i)
        picture.setPixel(i % 3, i / 3, kColours[indices[i]]);
    return picture;
}

// The pixel array of the test picture, uncompressed or RLE8.
QByteArray pixelArray(int bpp, bool topDown, bool rle8, const QList<int>& indices)
{
    QByteArray out;
    // Goes in the order of the file. A bottom-up bitmap stores its last row first, so file row 0
    // is then picture row 1.
    for (int fileRow = 0; fileRow < 2; ++fileRow) {
        const int y = topDown ? fileRow : 1 - fileRow;
        QByteArray row;
        quint32 bits = 0;
        int used = 0;
        for (int x = 0; x < 3; ++x) {
            const int index = indices[y * 3 + x];
            const QRgb c = kColours[index];
            // Each pixel becomes a run of length one: the count, then the palette index.
            if (rle8) {
                row.append(char(1)).append(char(index));
            } else if (bpp <= 8) {
                // Indices are packed from the high bits down, and a byte is written when it is
                // full or the row ends. At 4 bits the row 2, 3, 4 gives 0x23 and 0x40; at 1 bit
                // the row 1, 0, 1 gives binary 101, moved up by five to 0xA0.
                bits = (bits << bpp) | quint32(index);
                used += bpp;
                if (used == 8 || x == 2) {
                    row.append(char(bits << (8 - used)));
                    bits = 0;
                    used = 0;
                }
            } else if (bpp == 16) {
                // Five bits a channel with red on top: 255 >> 3 is 31, so pure red becomes 31 <<
                // 10 = 0x7C00.
                HandmadeBmp::append16(row, quint16(((qRed(c) >> 3) << 10) |
                                                   ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3)));
            } else {
                // Bitmap files store blue first. At 32 bits a fourth byte of zero follows.
                row.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
                if (bpp == 32)
                    row.append('\0');
            }
        }
        // In RLE8 the pair 0, 0 ends a row. Uncompressed rows are filled up to a multiple of four
        // bytes: three pixels of 24 bits take 9 bytes and are padded to 12.
        if (rle8)
            row.append('\0').append('\0');
        else
            while (row.size() % 4)
                row.append('\0');
        out += row;
    }
    // The pair 0, 1 marks the end of an RLE bitmap.
    if (rle8)
        out.append('\0').append(char(1));
    return out;
}

// Builds a whole file around pixelArray. A negative height in the header says top-down and has to
// agree with the row order used there, so both come from the same flag.
QByteArray testBitmap(int bpp, bool topDown = false, bool rle8 = false)
{
    const QList<int>& indices = bpp == 1 ? kTwo : kSix;
    QList<QRgb> palette;
    // At most as many colours as the depth can name: 2 at 1 bit; at 4 and 8 bits all six, since
    // the list has no more.
    if (bpp <= 8)
        palette = kColours.mid(0, std::min<qsizetype>(kColours.size(), 1 << bpp));
    return HandmadeBmp::file(3, topDown ? -2 : 2, bpp, rle8 ? 1 : 0, palette,
                             pixelArray(bpp, topDown, rle8, indices));
}

QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// The board's picture is 600 pixels wide and a saved file 601, so the last column stays white here
// as it does in the file.
QImage boardAsSaved()
{
    QImage expected(601, 601, QImage::Format_RGB32);
    expected.fill(Qt::white);
    copyPixels(Pictures::board(), expected);
    return expected;
}

// The program with its own-task folder in a folder of the test's own.
struct Session : OwnTaskSession {
    QString folder() const { return dir.path() + QStringLiteral("/meineAufgaben"); }
    void showWindow() { p.clickWith(p.f().Button18); }
};
} // namespace

class OwnTasksTests : public QObject {
    Q_OBJECT
private slots:
    // Some rows of the test with the circle board leave a folder or a plain file in the store's
    // place, so the tests after them depend on this reset.
    void init() { TestStore::reset(); }
    void windowAtCreation();
    void germanAndEnglishTexts();
    void saveAndOpenRoundTrip();
    void cancelledSaveHidesOnly();
    void cancelledOpenStillResetsPen();
    void failedOpenKeepsBoardPenAndWindow_data();
    void failedOpenKeepsBoardPenAndWindow();
    void opensPicturesOfEveryKind_data();
    void opensPicturesOfEveryKind();
    void smallerPictureLeavesWindowShowing();
    void otherBoardOpensWholeWhateverTheStore_data();
    void otherBoardOpensWholeWhateverTheStore();
    void failedSaveKeepsOldFile();
    void ownTaskFolderChoice_data();
    void ownTaskFolderChoice();
    void readyPicturesAreShownWithoutDecoding_data();
    void readyPicturesAreShownWithoutDecoding();
    void boardPhotographIsShownFromTheProgram();
    void directDecodingAgreesWithQt_data();
    void directDecodingAgreesWithQt();
};

// Follows the window from its creation, when it has no controls yet, through its first showing to
// the close box. The order matters: once the window has been shown, its state before that cannot
// be checked any more.
void OwnTasksTests::windowAtCreation()
{
    Session s;
    OwnTasksWindow& w = s.w();
    QVERIFY(!w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Eigene Aufgaben"));
    QCOMPARE(w.size(), QSize(315, 178));
    QVERIFY(w.ProgramFolder.endsWith(QLatin1Char('/')));
    // Its controls are made when it is first shown, not at start-up.
    QVERIFY(!w.Memo1 && !w.Button1);
    w.hide(); // hiding a window never shown needs none of them
    s.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Compared line by line with the blanks at the line ends, because this memo does not wrap and
    // shows its lines just as they are written.
    const QStringList memo1 = w.Memo1->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(memo1.size(), 8);
    QCOMPARE(memo1[1], QStringLiteral("nächst eine Aufgabe gezeichnet und der "));
    QCOMPARE(memo1[5], QStringLiteral("werden mit dem Namen \"LöAufg1\" oder ähnlich"));
    QCOMPARE(memo1[6], QStringLiteral("abgespeichert, so wie die Aufgaben selbst.   "));
    QCOMPARE(memo1[7], QStringLiteral("Viel Erfolg"));
    const QStringList memo2 = w.Memo2->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(memo2.size(), 4);
    QCOMPARE(memo2[0], QStringLiteral("To create own tasks just draw the lines to the "));
    QCOMPARE(memo2[3], QStringLiteral("Then come back here and save your task."));
    QCOMPARE(w.Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(w.Memo2->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QVERIFY(!w.Memo1->isReadOnly());
    QCOMPARE(w.Memo1->geometry(), w.Memo2->geometry());

    // Tab order: speichern, öffnen, Memo1, OK, Memo2.
    QList<QWidget*> chain{w.Button1};
    // The focus chain is a ring that also holds widgets the Tab key passes over, so those without
    // tab focus are left out. With fewer than five stops the walk would come round and take one
    // twice, and the comparison below would fail.
    for (QWidget* next = w.Button1->nextInFocusChain(); chain.size() < 5;
         next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            chain << next;
    QCOMPARE(chain, (QList<QWidget*>{w.Button1, w.Button2, w.Memo1, w.Button3, w.Memo2}));

    // The background picture at its own size from the top-left corner shows
    // between the buttons.
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.pixel(110, 165), Pictures::background().pixel(110, 165));
    QCOMPARE(shot.pixel(200, 150), Pictures::background().pixel(200, 150));
    // The picture of the window is written to disk just when the environment names a folder for
    // it.
    if (qEnvironmentVariableIsSet("PINNWERK_SHOT_DIR"))
        shot.save(qEnvironmentVariable("PINNWERK_SHOT_DIR") + QStringLiteral("/form2.png"));

    // The close box hides the window; it lives on.
    QPointer<OwnTasksWindow> alive(&w);
    w.close();
    QVERIFY(alive);
    QVERIFY(!w.isVisible());
    // isVisible would be false for any child of a hidden window. isVisibleTo asks whether the memo
    // would show if the window did, so this checks that the memo itself was hidden.
    QVERIFY(!w.Memo1->isVisibleTo(&w));
}

// Opens the window in English first, then changes to German while it is open. The texts follow the
// language when the window is activated, so each comparison comes after a wait for that.
void OwnTasksTests::germanAndEnglishTexts()
{
    Session s;
    OwnTasksWindow& w = s.w();
    s.p.f().checkFromCode(s.p.f().RadioButton2);
    s.showWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("own tasks"));
    QCOMPARE(w.Button1->text(), QStringLiteral("save"));
    QCOMPARE(w.Button2->text(), QStringLiteral("open"));
    QCOMPARE(w.Button3->text(), QStringLiteral("OK"));
    // Memo2 lies over Memo1, which is visible from the window's creation on.
    QVERIFY(w.Memo2->isVisible());
    // Being visible does not mean being on top, since the memos share one place. childAt gives the
    // topmost widget there, which may be a part inside the memo, hence the question about the
    // ancestor.
    QVERIFY(w.Memo2->isAncestorOf(w.childAt(w.Memo2->geometry().center())));
    QCOMPARE(QApplication::focusWidget(), w.Button3);

    // German while the window is open: the next activation adds Memo1.
    s.p.f().checkFromCode(s.p.f().RadioButton1);
    // The main window has to become active first; otherwise the own-tasks window would already be
    // the active one and get no new activation.
    s.p.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.p.form1.get()));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Written with a small letter, unlike the title the window has at its creation.
    QCOMPARE(w.windowTitle(), QStringLiteral("eigene Aufgaben"));
    QCOMPARE(w.Button1->text(), QStringLiteral("speichern"));
    QCOMPARE(w.Button2->text(), QStringLiteral("öffnen"));
    QVERIFY(w.Memo1->isVisible());
    QVERIFY(w.Memo2->isVisible());

    s.p.clickWith(w.Button3);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.Memo1->isVisibleTo(&w));
    QVERIFY(!w.Memo2->isVisibleTo(&w));
    QVERIFY(s.p.messages.boxes.isEmpty());
}

// Saves the untouched board, checks the file byte by byte, then draws on the board and opens the
// file over it. Drawing in between makes sure that the open has something to replace.
void OwnTasksTests::saveAndOpenRoundTrip()
{
    Session s;
    const QString file = s.dir.path() + QStringLiteral("/aufgabe.bmp");
    s.showWindow();
    s.p.dialogs.saveNames.push_back(file);
    s.p.clickWith(s.w().Button1);
    QVERIFY(!s.w().isVisible());
    QCOMPARE(s.p.messages.take(), QStringList());
    // The click on the save button has made this folder. The dialog merely starts there; the file
    // itself went to the path that was queued.
    QVERIFY(QFileInfo(s.folder()).isDir());
    QCOMPARE(s.p.dialogs.saveDialogs.size(), 1);
    QCOMPARE(s.p.dialogs.saveDialogs[0].initialDir, s.folder());
    QCOMPARE(s.p.dialogs.saveDialogs[0].defaultExt, QStringLiteral("bmp"));
    QCOMPARE(s.p.dialogs.saveDialogs[0].filter, QStringLiteral(" .bmp ( *.bmp)"));

    const QByteArray bytes = readAll(file);
    // 601 · 3 = 1803 bytes, and the next multiple of four is 1804.
    const int rowBytes = 1804; // 601 * 3, padded to four bytes
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(le32(bytes, 2), quint32(bytes.size()));
    QCOMPARE(le32(bytes, 10), 54u);         // pixels right after the two headers
    QCOMPARE(le32(bytes, 14), 40u);         // information header size
    QCOMPARE(qint32(le32(bytes, 18)), 601); // width
    QCOMPARE(qint32(le32(bytes, 22)), 601); // height, positive: bottom-up
    QCOMPARE(le16(bytes, 26), quint16(1));
    QCOMPARE(le16(bytes, 28), quint16(24));
    QCOMPARE(le32(bytes, 30), 0u); // BI_RGB
    // 54 + 1804 · 601 = 1084258 bytes: with no bands on the board, nothing follows the pixels.
    QCOMPARE(bytes.size(), 54 + rowBytes * 601);
    // The file's first row is the board's bottom row.
    const QRgb bottomLeft = Pictures::board().pixel(0, 600);
    // Blue is stored first and red third, so byte 54 is the blue and byte 56 the red of the
    // board's bottom-left pixel.
    QCOMPARE(quint8(bytes[54]), quint8(qBlue(bottomLeft)));
    QCOMPARE(quint8(bytes[56]), quint8(qRed(bottomLeft)));

    const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved, boardAsSaved());

    // Back onto a changed board: the saved picture exactly, the task code
    // kept, the bands drawn before no longer recorded.
    s.p.state().TaskCode = 2;
    s.p.pressBoard(53, 43);
    s.p.pressBoard(569, 559);
    // Two presses give three entries because the first pin of a band is recorded twice.
    QCOMPARE(s.p.f().recordedPins().size(), std::size_t(3));
    // The file is one column wider than the board, which is cut off here so that just the drawn
    // band can make the difference.
    QVERIFY(s.p.board() != boardAsSaved().copy(0, 0, 600, 601));
    s.p.f().RichEdit1->setPlainText(QStringLiteral("Aufgabe"));
    s.showWindow();
    s.p.dialogs.openNames.push_back(file);
    s.p.clickWith(s.w().Button2);
    // Compared at its full width this time: after the open the board has the size of the picture
    // in the file.
    QCOMPARE(s.p.board(), boardAsSaved());
    QCOMPARE(s.p.state().TaskCode, 2);
    QVERIFY(s.p.f().recordedPins().empty());
    QCOMPARE(s.p.state().ClickCount, 0);
    QCOMPARE(s.p.f().canvas().penColor(), kPurple);
    QCOMPARE(s.p.f().canvas().penWidth(), 3);
    QCOMPARE(s.p.f().SpinEdit1->value(), 3);
    QVERIFY(!s.w().isVisible());
    QVERIFY(s.p.f().RichEdit1->toPlainText().isEmpty());
    QCOMPARE(s.p.messages.take(), QStringList());

    // Drawing goes on on the opened picture.
    s.p.pressBoard(53, 43);
    s.p.pressBoard(569, 43);
    // The midpoint of the new band: (53 + 569) / 2 = 311.
    QCOMPARE(QColor(s.p.boardPixel(311, 43)), kPurple);
}

// No name is queued, so the dialog counts as cancelled. A half-drawn band and a red pen of width 7
// are set up first, since a reset would change both of them.
void OwnTasksTests::cancelledSaveHidesOnly()
{
    Session s;
    s.p.f().Button2Click(); // red pen
    s.p.pressBoard(53, 43);
    const QImage board = s.p.board();
    s.showWindow();
    s.p.clickWith(s.w().Button1);
    QVERIFY(!s.w().isVisible());
    QCOMPARE(s.p.dialogs.saveDialogs.size(), 1);
    QCOMPARE(s.p.board(), board);
    QCOMPARE(s.p.state().ClickCount, 1);
    QCOMPARE(s.p.f().canvas().penColor(), QColor(255, 0, 0));
    QCOMPARE(s.p.f().SpinEdit1->value(), 7);
    QCOMPARE(QDir(s.folder()).entryList(QDir::Files), QStringList());
    QCOMPARE(s.p.messages.take(), QStringList());
}

// Unlike a cancelled save, a cancelled open gives up the band that was begun, sets pen and cursor
// back and empties the text. The picture on the board is the one thing that stays.
void OwnTasksTests::cancelledOpenStillResetsPen()
{
    Session s;
    s.p.f().checkFromCode(s.p.f().RadioButton2);
    s.p.pressBoard(53, 43);
    QCOMPARE(s.p.state().ClickCount, 1);
    const QImage board = s.p.board();
    s.p.f().RichEdit1->setPlainText(QStringLiteral("text"));
    s.showWindow();
    s.p.clickWith(s.w().Button2);
    QCOMPARE(s.p.dialogs.openDialogs.size(), 1);
    QCOMPARE(s.p.dialogs.openDialogs[0].initialDir, s.folder());
    QCOMPARE(s.p.dialogs.openDialogs[0].defaultExt, QStringLiteral("bmp"));
    // The same filter in English.
    QCOMPARE(s.p.dialogs.openDialogs[0].filter, QStringLiteral("meine Aufgabe als .bmp ( *.bmp)"));
    QCOMPARE(s.p.state().ClickCount, 0);
    QCOMPARE(s.p.f().Image1->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(s.p.f().canvas().penColor(), kPurple);
    QCOMPARE(s.p.f().canvas().penWidth(), 3);
    QCOMPARE(s.p.f().SpinEdit1->value(), 3);
    QVERIFY(!s.w().isVisible());
    QVERIFY(s.p.f().RichEdit1->toPlainText().isEmpty());
    QCOMPARE(s.p.board(), board);
    QCOMPARE(s.p.messages.take(), QStringList());
}

// The start of a name steers the test: "ordner" makes a folder, "fehlt" makes nothing and
// "gesperrt" a file that may not be read. The content column does not count for the first two.
void OwnTasksTests::failedOpenKeepsBoardPenAndWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("box"); // %1 is the file

    const QByteArray good = BitmapFile::encodeBmp24(boardAsSaved());
    QByteArray corrupt = good;
    corrupt[14] = char(0x77); // no known information header size
    // At 24 bits this picture would need about 30 GB, while just 64 bytes of pixels follow. It is
    // refused for its size, with a message of its own.
    QByteArray gigantic = HandmadeBmp::file(100000, 100000, 24, 0, {}, QByteArray(64, '\x7f'));
    const QString notAPicture =
        QString::fromUtf8("Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.");
    const QString tooLarge =
        QString::fromUtf8("Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen.");
    const QString missing = QString::fromUtf8("Die Datei „%1“ ist nicht mehr da.");
    QTest::newRow("corrupt header") << "a.bmp" << corrupt << false << notAPicture;
    // Complete headers but just the first 100 of 601 rows.
    QTest::newRow("truncated") << "a.bmp" << good.left(54 + 1804 * 100) << false << notAPicture;
    QTest::newRow("text named .bmp")
        << "a.bmp" << QByteArray("Hallo, das ist kein Bild.\n") << false << notAPicture;
    QTest::newRow("empty file") << "a.bmp" << QByteArray() << false << notAPicture;
    QTest::newRow("gigantic dimensions") << "a.bmp" << gigantic << false << tooLarge;
    // Removes the end mark and half of the last row's end, so the run data stops within a pair.
    QTest::newRow("truncated RLE8")
        << "a.bmp" << testBitmap(8, false, true).chopped(3) << false << notAPicture;
    // The content is a proper PNG; it is refused for its extension.
    QTest::newRow("unknown extension")
        << "a.xyz" << encoded(expectedPicture(kSix), "PNG") << false << notAPicture;
    QTest::newRow("directory") << "ordner.bmp" << QByteArray() << false << notAPicture;
    QTest::newRow("missing file") << "fehlt.bmp" << QByteArray() << false << missing;
    QTest::newRow("English: text named .bmp")
        << "a.bmp" << QByteArray("Hallo, das ist kein Bild.\n") << true
        << QString::fromUtf8("The file “%1” is not a picture that Pinnwerk can open.");
    QTest::newRow("English: gigantic dimensions")
        << "a.bmp" << gigantic << true
        << QString::fromUtf8("The picture “%1” is too large for Pinnwerk to open.");
    QTest::newRow("English: missing file")
        << "fehlt.bmp" << QByteArray() << true
        << QString::fromUtf8("The file “%1” is no longer there.");
    if (geteuid() != 0) // root reads every file
        QTest::newRow("not to be read")
            << "gesperrt.bmp" << good << false
            << QString::fromUtf8("Die Datei „%1“ darf nicht gelesen werden.");
    // Qt's readers complain on their own as well; the line stays one.
    QTest::newRow("text named .jpg")
        << "a.jpg" << QByteArray("Hallo, das ist kein Bild.\n") << false << notAPicture;
    QByteArray brokenPng = encoded(expectedPicture(kSix), "PNG");
    // Overwrites the first eight bytes of the compressed data, just after the chunk's name. The
    // file still looks like a PNG from its start, so the failure comes while decoding and not
    // while recognising the format.
    brokenPng.replace(brokenPng.indexOf("IDAT") + 4, 8, QByteArray(8, '\xee'));
    QTest::newRow("broken PNG") << "a.png" << brokenPng << false << notAPicture;
    // The stderr line has to write both characters as escapes to stay a single line, whereas the
    // message box is given the name as it is.
    QTest::newRow("line break and escape sequence in the name")
        << "a\nb\x1b[31m.bmp" << QByteArray("kein Bild") << false << notAPicture;
}

// Sets pen, band, text and window to values other than those an open leaves behind, lets the open
// fail and checks each of them. A new effect of opening a picture has to come after the point
// where the open can still fail.
void OwnTasksTests::failedOpenKeepsBoardPenAndWindow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, english);
    QFETCH(QString, box);
    Session s;
    const QString path = s.dir.path() + QLatin1Char('/') + name;
    if (name.startsWith(QLatin1String("ordner")))
        QVERIFY(QDir().mkpath(path));
    else if (!name.startsWith(QLatin1String("fehlt")))
        writeFile(path, content);
    // Done after the content is written, as the file cannot be read from here on.
    if (name.startsWith(QLatin1String("gesperrt")))
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    if (english)
        s.p.f().checkFromCode(s.p.f().RadioButton2);

    s.p.f().Button1Click(); // green pen
    s.p.pressBoard(53, 43);
    s.p.pressBoard(182, 43);
    const QImage board = s.p.board();
    // Kept by value, so that it still holds the old pins if the open were to drop them.
    const auto bandPoints = s.p.f().recordedPins();
    s.p.f().RichEdit1->setPlainText(QStringLiteral("text"));
    s.showWindow();
    const QRect window = s.w().geometry();
    s.p.dialogs.openNames.push_back(path);
    StderrCapture captured;
    // Catches Qt's own messages apart from the program's line on stderr, so that the test can ask
    // for none of the former and exactly one of the latter.
    const auto qtMessages = std::make_unique<QtMessageCapture>();
    s.p.clickWith(s.w().Button2);
    const QStringList said = qtMessages->lines();
    const QStringList diagnostics = captured.lines();

    QCOMPARE(said, QStringList());
    QVERIFY2(diagnostics.size() == 1, qPrintable(diagnostics.join(QLatin1Char('|'))));
    // The expected form of the name on stderr: a line break becomes a backslash and an n, the
    // escape character becomes \x1b.
    QString shownName = name;
    shownName.replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QChar(0x1b), QLatin1String("\\x1b"));
    const QString line =
        QStringLiteral("pinnwerk: cannot open the picture '%1/%2': ").arg(s.dir.path(), shownName);
    // Just the beginning is fixed, because the reason after it differs from row to row.
    QVERIFY2(diagnostics[0].startsWith(line), qPrintable(diagnostics[0]));
    // A reason that says something: never Qt's "Unknown error".
    QVERIFY2(diagnostics[0].size() > line.size() &&
                 !diagnostics[0].contains(QLatin1String("Unknown error")),
             qPrintable(diagnostics[0]));
    // The user is told in plain words.
    QCOMPARE(s.p.messages.boxes.size(), 1);
    // A picture that cannot be opened is reported as a plain message, not as an error of the
    // program.
    QVERIFY(!s.p.messages.boxes.front().isError);
    QCOMPARE(s.p.messages.take(), QStringList{box.arg(path)});
    // And nothing has changed.
    QCOMPARE(s.p.board(), board);
    QCOMPARE(s.p.f().recordedPins(), bandPoints);
    QCOMPARE(s.p.f().canvas().penColor(), QColor(0, 128, 0));
    QCOMPARE(s.p.f().canvas().penWidth(), 7);
    QCOMPARE(s.p.f().SpinEdit1->value(), 7);
    QCOMPARE(s.p.state().ClickCount, 2);
    QVERIFY(s.w().isVisible());
    QCOMPARE(s.w().geometry(), window);
    QCOMPARE(s.p.f().RichEdit1->toPlainText(), QStringLiteral("text"));
}

// Each row holds a file and the picture the board must show afterwards. The small picture is used
// for every depth, so a fault in a single reader shows as a single failing row.
void OwnTasksTests::opensPicturesOfEveryKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QImage>("expected");

    const QImage six = expectedPicture(kSix);
    QTest::newRow("1 bit") << "a.bmp" << testBitmap(1) << expectedPicture(kTwo);
    // Qt widens the 5-bit channels by a shift: full intensity reads 248.
    QImage fiveBits = six;
    // The mask clears the three lowest bits, so 255 becomes 248 and 0 stays 0.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const QRgb c = six.pixel(x, y);
            fiveBits.setPixel(x, y, qRgb(qRed(c) & 0xf8, qGreen(c) & 0xf8, qBlue(c) & 0xf8));
        }
    for (int bpp : {4, 8, 16, 24, 32})
        QTest::addRow("%d bits", bpp) << "a.bmp" << testBitmap(bpp) << (bpp == 16 ? fiveBits : six);
    QTest::newRow("top-down") << "a.bmp" << testBitmap(24, true) << six;
    QTest::newRow("RLE8") << "a.bmp" << testBitmap(8, false, true) << six;
    QTest::newRow("upper-case extension") << "A.BMP" << testBitmap(24) << six;
    QTest::newRow("PNG by its extension") << "a.png" << encoded(six, "PNG") << six;

    // A larger picture shows its top-left 601 x 601 pixels; of rows far
    // wider than the board only their start is read.
    const auto pattern = [](int width, int height) {
        // Neighbouring pixels differ in both directions, so a shift by one column or row is
        // noticed.
        QImage large(width, height, QImage::Format_RGB32);
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x)
                large.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        return large;
    };
    // Too large in both directions, in width alone and in height alone. The last two come out as
    // 601 x 20 and 30 x 601, so the side that fits must not be filled up.
    for (const QSize size : {QSize(700, 650), QSize(1500, 20), QSize(30, 1400)}) {
        const QImage large = pattern(size.width(), size.height());
        QTest::addRow("larger than the board, %d x %d", size.width(), size.height())
            << "a.bmp" << encoded(large, "BMP")
            << large.copy(0, 0, std::min(size.width(), 601), std::min(size.height(), 601));
    }
}

void OwnTasksTests::opensPicturesOfEveryKind()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QImage, expected);
    Session s;
    const QString path = writeFile(s.dir.path() + QLatin1Char('/') + name, content);
    s.showWindow();
    s.p.dialogs.openNames.push_back(path);
    s.p.clickWith(s.w().Button2);
    // Whatever the depth of the file, the board ends up in this one format.
    QCOMPARE(s.p.board().format(), QImage::Format_RGB32);
    QCOMPARE(s.p.board(), expected.convertToFormat(QImage::Format_RGB32));
    QVERIFY(!s.w().isVisible());
    QCOMPARE(s.p.messages.take(), QStringList());
}

// The board takes on the size of the opened picture, here 3 x 2. Drawing outside it must do no
// harm, and the window behind has to show where the old board was.
void OwnTasksTests::smallerPictureLeavesWindowShowing()
{
    Session s;
    const QString path = writeFile(s.dir.path() + QStringLiteral("/klein.bmp"), testBitmap(24));
    s.showWindow();
    s.p.dialogs.openNames.push_back(path);
    s.p.clickWith(s.w().Button2);
    QCOMPARE(s.p.board().size(), QSize(3, 2));

    // A band over the empty part leaves no trace and no error.
    s.p.pressBoard(53, 43);
    s.p.pressBoard(569, 559);
    QCOMPARE(s.p.board(), expectedPicture(kSix));
    QCOMPARE(s.p.messages.take(), QStringList());

    // One pixel at board position (300, 300), far outside the small picture, given in the
    // coordinates of the main window.
    const QRect probe(s.p.f().Image1->pos() + QPoint(300, 300), QSize(1, 1));
    const QImage window = s.p.f().grab(probe).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage background =
        s.p.f().Image4->grab(probe).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(window.pixel(0, 0), background.pixel(0, 0));
    // Without this the check before it could pass although the old board were still on show, if
    // both had the same colour there.
    QVERIFY(window.pixel(0, 0) != Pictures::board().pixel(300, 300));
}

// The store is made unwritable in two ways, and both have to lead to the same single error.
void OwnTasksTests::otherBoardOpensWholeWhateverTheStore_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QStringList>("errors");
    const QStringList cannotWrite{QString::fromUtf8("Konnte Daten für 'brd' nicht setzen.")};
    QTest::newRow("store written") << "writable" << QStringList();
    QTest::newRow("store file replaced by a folder") << "folder" << cannotWrite;
    QTest::newRow("store's folder replaced by a file") << "file" << cannotWrite;
}

// Opening a file marked as the circle board changes the kind of board, which is also written to
// the store. The test breaks the store first and expects the open to finish all the same, with
// pen, text and window as after any other open.
void OwnTasksTests::otherBoardOpensWholeWhateverTheStore()
{
    QFETCH(QString, store);
    QFETCH(QStringList, errors);
    Session s;
    const QString file = s.dir.path() + QStringLiteral("/kreis.bmp");
    const BoardKind& circle = BoardKind::circle();
    const QImage picture = Pictures::boardFor(circle).convertToFormat(Canvas::kFormat);
    QByteArray bytes = BitmapFile::encodeBmp24(picture);
    // The mark is set in the encoded bytes, so it comes after the encoding and before the saving.
    BoardKind::markBitmapFile(bytes, circle);
    BitmapFile::saveFile(bytes, file);

    // The store is damaged after the program has started, so the one write that can fail in this
    // test is the one caused by the open.
    const QString storeFolder = QFileInfo(TestStore::storeFile()).path();
    if (store == QLatin1String("folder")) {
        QFile::remove(TestStore::storeFile());
        QVERIFY(QDir().mkpath(TestStore::storeFile()));
    } else if (store == QLatin1String("file")) {
        // With a plain file where the folder was, neither the store's file nor its folder can be
        // made.
        QVERIFY(QDir(storeFolder).removeRecursively());
        QFile blocker(storeFolder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    s.p.pressBoard(53, 43);
    s.p.f().RichEdit1->setPlainText(QStringLiteral("Aufgabe"));
    s.showWindow();
    s.p.dialogs.openNames.push_back(file);
    s.p.clickWith(s.w().Button2);

    // The open has gone to its end, and a store that cannot keep the board
    // has said so once.
    QCOMPARE(s.p.messages.errors(), errors);
    // Compared by address: the board in use has to be the very object that BoardKind::circle()
    // gives.
    QCOMPARE(&s.p.f().boardKind(), &circle);
    // Cut to the size of the circle's picture, since the board may be larger after the open.
    QCOMPARE(s.p.board().copy(picture.rect()), picture);
    QCOMPARE(s.p.f().canvas().penColor(), kPurple);
    QCOMPARE(s.p.f().SpinEdit1->value(), 3);
    QVERIFY(!s.w().isVisible());
    QVERIFY(s.p.f().RichEdit1->toPlainText().isEmpty());
    // A store that was replaced has nothing to read back, so this is asked just where the write
    // could succeed.
    if (store == QLatin1String("writable"))
        QCOMPARE(UserStore().readInteger(QStringLiteral("brd")), circle.number());
    // The board is the circle's: its centre and first pin draw a band.
    const QPoint centre = circle.pins()[0];
    const QPoint top = circle.pins()[1];
    s.p.pressBoard(centre.x(), centre.y());
    s.p.pressBoard(top.x(), top.y());
    // The first pin is recorded twice here as well, so one band of two pins gives three entries.
    QCOMPARE(s.p.f().recordedPins(), (std::vector<QPoint>{centre, centre, top}));
    // Halfway between the two pins, in the column of the centre, because the first pin lies
    // straight above or below it.
    QCOMPARE(QColor(s.p.boardPixel(centre.x(), (centre.y() + top.y()) / 2)), kPurple);
}

// Makes a save over an existing file fail partway, then repeats it without the limit. The old file
// has to survive the failure whole, and no half-written file may stay beside it.
void OwnTasksTests::failedSaveKeepsOldFile()
{
    Session s;
    const QString file = s.dir.path() + QStringLiteral("/alt.bmp");
    const QByteArray old = testBitmap(24);
    writeFile(file, old);
    s.showWindow();
    s.p.dialogs.saveNames.push_back(file);

    // A file-size limit far below the bitmap's size makes the write fail
    // with EFBIG half-way, as a full disk would.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write return EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // 64 KiB against the 1084258 bytes of a saved board. Just the soft limit is lowered, so the
    // process may raise it again.
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    s.p.clickWith(s.w().Button1);
    // Limit and handler are put back before the checks that follow: a failing check leaves the
    // function at once, and later tests would then run under the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(readAll(file), old);
    // A temporary file left over from the failed save would appear in this list.
    QCOMPARE(QDir(s.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.bmp")});
    const QStringList errors = s.p.messages.errors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(QStringLiteral("alt.bmp")), qPrintable(errors[0]));
    // The system's reason, not Qt's "Unknown error" for a write that stopped short.
    QVERIFY2(errors[0].endsWith(QString::fromLocal8Bit(std::strerror(EFBIG)) + QLatin1Char('.')),
             qPrintable(errors[0]));
    // After a failure the window stays open, so the user can try another name.
    QVERIFY(s.w().isVisible());

    // Without the limit the same save replaces the file without a question.
    s.p.dialogs.saveNames.push_back(file);
    // Empties the list of messages, so that the next check sees just those of the second save.
    s.p.messages.take();
    s.p.clickWith(s.w().Button1);
    QCOMPARE(s.p.messages.take(), QStringList());
    QCOMPARE(QImage(file).size(), QSize(601, 601));
    QVERIFY(!s.w().isVisible());
}

void OwnTasksTests::ownTaskFolderChoice_data()
{
    // Candidates: "ready" holds a meineAufgaben folder, "fresh" can take one,
    // "blocked" has a file of that name in the way; "" is no candidate.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("documents");
    QTest::addColumn<QString>("chosen"); // empty: the input/output error
    QTest::newRow("beside the program") << "ready"
                                        << "fresh"
                                        << "ready";
    // A folder that can be made beside the program goes before one that already exists under the
    // documents.
    QTest::newRow("created beside the program") << "fresh"
                                                << "ready"
                                                << "fresh";
    QTest::newRow("documents when blocked") << "blocked"
                                            << "fresh"
                                            << "fresh";
    QTest::newRow("documents when unwritable") << "unwritable"
                                               << "ready"
                                               << "ready";
    // Two different names, so that the candidates are two separate folders, both blocked.
    QTest::newRow("neither") << "blocked"
                             << "blocked2"
                             << "";
    QTest::newRow("no documents folder") << "blocked"
                                         << ""
                                         << "";
}

// Builds the two candidate folders on disk and compares the choice. The program's folder is tried
// first, then the documents folder; if neither can be used, ownTaskFolder throws.
void OwnTasksTests::ownTaskFolderChoice()
{
    QFETCH(QString, program);
    QFETCH(QString, documents);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    // Makes the folder that a row's word describes and returns its path with a slash at the end,
    // as ownTaskFolder is given it. An empty word gives an empty path. It may be called again for
    // the same word, which happens below with the chosen one.
    const auto base = [&dir](const QString& kind) -> QString {
        if (kind.isEmpty())
            return {};
        const QString folder = dir.path() + QLatin1Char('/') + kind + QLatin1Char('/');
        QDir().mkpath(folder);
        if (kind == QLatin1String("ready"))
            QDir().mkpath(folder + QStringLiteral("meineAufgaben"));
        if (kind.startsWith(QLatin1String("blocked")))
            writeFile(folder + QStringLiteral("meineAufgaben"), "x");
        if (kind == QLatin1String("unwritable")) {
            QDir().mkpath(folder + QStringLiteral("meineAufgaben"));
            // The folder exists but takes no new files, so finding it is not enough for it to be
            // chosen.
            QFile::setPermissions(folder + QStringLiteral("meineAufgaben"),
                                  QFile::ReadOwner | QFile::ExeOwner);
        }
        return folder;
    };
    const QString programFolder = base(program);
    const QString documentsFolder = base(documents);
    // File permissions do not hold root back, so the row would choose the folder it is meant to
    // pass over.
    if (program == QLatin1String("unwritable") && geteuid() == 0)
        QSKIP("root writes everywhere");

    if (chosen.isEmpty()) {
        QVERIFY_THROWS_EXCEPTION(PinnwerkError, ownTaskFolder(programFolder, documentsFolder));
        return;
    }
    const QString folder = ownTaskFolder(programFolder, documentsFolder);
    QCOMPARE(folder, base(chosen) + QStringLiteral("meineAufgaben"));
    QVERIFY(QFileInfo(folder).isDir());
}

void OwnTasksTests::directDecodingAgreesWithQt_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("topDown");
    for (int bits : {8, 24, 32})
        for (bool topDown : {false, true})
            QTest::addRow("%d bits%s", bits, topDown ? ", top-down" : "") << bits << topDown;
}

// The direct decoder of plain bitmaps against Qt's own reader, on rows of
// every width from 1 to 19 pixels (every tail of the four-pixel steps) and a
// picture wider and taller than the board, which is cut.
void OwnTasksTests::directDecodingAgreesWithQt()
{
    QFETCH(int, bits);
    QFETCH(bool, topDown);
    // A fixed start makes the pixels the same in every run, so a failure can be repeated. The
    // arithmetic wraps at 32 bits by design, and the high byte is used below because the low bits
    // of such a generator repeat quickly.
    quint32 noise = 12345;
    const auto next = [&noise] { return noise = noise * 1103515245u + 12345u; };
    QList<QSize> sizes;
    for (int width = 1; width < 20; ++width)
        sizes << QSize(width, 3);
    sizes << QSize(640, 605);
    for (const QSize size : sizes) {
        // Rounds the row up to four bytes: 3 pixels of 24 bits take 9 bytes, (9 + 3) & ~3 = 12.
        const int rowBytes = (size.width() * bits / 8 + 3) & ~3;
        const int table = bits == 8 ? 4 * 200 : 0; // a table of 200 colours
        QByteArray file(54 + table + rowBytes * size.height(), '\0');
        uchar* at = reinterpret_cast<uchar*>(file.data());
        // Fills everything behind the headers, at 8 bits the colour table too. The padding gets
        // noise as well, so a decoder that took it for pixels would be found out.
        for (int i = 54; i < file.size(); ++i)
            at[i] = uchar(next() >> 24);
        for (int i = 54 + table; bits == 8 && i < file.size(); ++i)
            at[i] = uchar(at[i] % 200); // indices within the table
        HandmadeBmp::putHeaders(
            file, BmpCodec::describe(size.width(), topDown ? -size.height() : size.height(), bits,
                                     quint32(rowBytes * size.height()), bits == 8 ? 200 : 0));

        const auto direct = BitmapFile::decodePlainBmp(file, BitmapFile::kBoardSide);
        QVERIFY(direct.has_value());
        QImage byQt = QImage::fromData(file, "BMP").convertToFormat(Canvas::kFormat);
        QVERIFY(!byQt.isNull());
        // Qt reads the whole picture, so its result is cut as the direct decoder cuts its own: 640
        // x 605 becomes 601 x 601, and smaller pictures stay as they are.
        byQt = byQt.copy(0, 0, std::min(size.width(), 601), std::min(size.height(), 601));
        // Just the three colour bytes are compared. The fourth byte of a 32-bit pixel is noise in
        // the file and carries no colour.
        for (int y = 0; y < byQt.height(); ++y)
            for (int x = 0; x < byQt.width(); ++x)
                QVERIFY2((direct->pixel(x, y) & 0xffffff) == (byQt.pixel(x, y) & 0xffffff),
                         qPrintable(QStringLiteral("%1 x %2 at (%3, %4)")
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(x)
                                        .arg(y)));
    }
    // Rows that the headers announce but the data does not hold are refused.
    QByteArray cut(54 + 4, '\0');
    // The headers announce 16, 48 or 64 bytes of pixels, depending on the depth, but just four are
    // there.
    HandmadeBmp::putHeaders(
        cut, BmpCodec::describe(4, 4, bits, quint32(BmpCodec::rowBytes(4, bits) * 4)));
    QVERIFY(!BitmapFile::decodePlainBmp(cut, BitmapFile::kBoardSide));
}

// The first two rows meet every condition, and each later one breaks a single condition, so a
// failure names the check at fault.
void OwnTasksTests::readyPicturesAreShownWithoutDecoding_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<bool>("topDown");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("misalign"); // bytes off a whole-pixel boundary
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("shown");
    QTest::newRow("ready") << 32 << true << QSize(5, 3) << 0 << true << true;
    QTest::newRow("board size") << 32 << true << QSize(601, 601) << 0 << true << true;
    QTest::newRow("bottom-up") << 32 << false << QSize(5, 3) << 0 << true << false;
    QTest::newRow("24 bits") << 24 << true << QSize(5, 3) << 0 << true << false;
    QTest::newRow("off the boundary") << 32 << true << QSize(5, 3) << 2 << true << false;
    QTest::newRow("wider than the board") << 32 << true << QSize(602, 2) << 0 << true << false;
    QTest::newRow("taller than the board") << 32 << true << QSize(2, 602) << 0 << true << false;
    QTest::newRow("rows missing") << 32 << true << QSize(5, 3) << 0 << false << false;
}

// A bitmap that already has the canvas format's layout is shown from its own
// bytes; anything else is left to the decoder.
void OwnTasksTests::readyPicturesAreShownWithoutDecoding()
{
    QFETCH(int, bits);
    QFETCH(bool, topDown);
    QFETCH(QSize, size);
    QFETCH(int, misalign);
    QFETCH(bool, complete);
    QFETCH(bool, shown);
    const int rowBytes = (size.width() * bits / 8 + 3) & ~3;
    const int pixelBytes = rowBytes * size.height();
    // Eight bytes more than the headers, gap and pixels need, so that the start of the pixels can
    // be moved without making the array larger.
    QByteArray file(64 + pixelBytes + 8, '\0');
    // The pixels from an offset of 60 or more that puts them where the row asks.
    int offset = 60;
    // Depends on where the array lies in memory, so the offset is found at run time; it ends
    // between 60 and 63.
    while ((reinterpret_cast<quintptr>(file.constData()) + offset) % 4 != quintptr(misalign))
        ++offset;
    // This can only shorten the array, from 72 + pixelBytes to at most 63 + pixelBytes, so the
    // data stays in place and the alignment just found still holds. An incomplete file lacks a
    // single byte, the smallest shortage there is.
    file.resize(offset + (complete ? pixelBytes : pixelBytes - 1));
    uchar* at = reinterpret_cast<uchar*>(file.data());
    // The last argument is the gap between the headers and the pixels, which has to match the
    // chosen offset.
    HandmadeBmp::putHeaders(file, BmpCodec::describe(size.width(),
                                                     topDown ? -size.height() : size.height(), bits,
                                                     quint32(pixelBytes), 0, quint32(offset - 54)));
    for (int i = offset; i < file.size(); ++i)
        at[i] = uchar(i * 37);
    // The bytes are shown as they are, so the fourth byte of every pixel has to be 0xFF already.
    if (bits == 32)
        for (int i = offset + 3; i < file.size(); i += 4)
            at[i] = 0xFF;
    // Made from pointer and length because a plain assignment would share the buffer, and the
    // comparison at the end would then compare the bytes with themselves.
    const QByteArray before(file.constData(), file.size()); // a copy of the bytes

    const auto ready = BitmapFile::viewPlainBmp(file);
    QCOMPARE(ready.has_value(), shown);
    if (!shown)
        return;
    QCOMPARE(ready->size(), size);
    QCOMPARE(ready->format(), Canvas::kFormat);
    // The same address proves that nothing was copied. It also means that the picture is valid
    // only as long as the array lives and is not changed.
    QCOMPARE(ready->constBits(), at + offset); // the file's own bytes
    const auto decoded = BitmapFile::decodePlainBmp(file, BitmapFile::kBoardSide);
    QVERIFY(decoded.has_value());
    QCOMPARE(*ready, *decoded);
    // Drawing on a copy leaves the bytes as they were.
    QImage drawn = *ready;
    drawn.fill(Qt::red);
    QCOMPARE(drawn.pixel(0, 0), qRgb(255, 0, 0));
    QCOMPARE(file, before);
    QCOMPARE(*ready, *decoded);
}

void OwnTasksTests::boardPhotographIsShownFromTheProgram()
{
    // Decoding them would fill 1.4 MB of fresh memory each at every start.
    // Shown as 32-bit RGB, every pixel must end in 0xFF.
    const std::pair<QString, const QImage*> builtIn[] = {
        {QStringLiteral(":/pictures/feld.bmp"), &Pictures::board()},
        {QStringLiteral(":/pictures/start_snapshot.bmp"), &Pictures::boardSnapshot()}};
    for (const auto& [name, picture] : builtIn) {
        const QResource stored(name);
        QVERIFY2(stored.isValid(), qPrintable(name));
        const uchar* shown = picture->constBits();
        // The pixels lie inside the resource's own data, so they were not decoded into new memory.
        // A resource stored compressed could not pass this.
        QVERIFY2(shown > stored.data() && shown < stored.data() + stored.size(), qPrintable(name));
        for (int y = 0; y < picture->height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture->constScanLine(y));
            for (int x = 0; x < picture->width(); ++x)
                if (qAlpha(row[x]) != 255)
                    QFAIL(qPrintable(QStringLiteral("%1 at %2, %3").arg(name).arg(x).arg(y)));
        }
    }
    QCOMPARE(Pictures::board().size(), QSize(600, 601));
    const uchar* pixels = Pictures::board().constBits();

    // The board draws on a copy of its own; the photograph stays as it is.
    Program program;
    program.start();
    // A real copy of the pixels; one that shared them would change along with the photograph and
    // hide the damage.
    const QImage photo = Pictures::board().copy();
    program.pressBoard(53, 43);
    program.pressBoard(569, 559);
    QVERIFY(program.f().canvas().bitmap() != photo);
    QCOMPARE(Pictures::board(), photo);
    // The same pixels at the same address as before the drawing: the photograph was neither
    // changed nor replaced by a copy.
    QCOMPARE(Pictures::board().constBits(), pixels);
}

PINNWERK_TEST_MAIN(OwnTasksTests)
#include "test_own_tasks.moc"
