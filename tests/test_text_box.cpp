// SPDX-License-Identifier: GPL-3.0-or-later
// The text box against what is pasted or dropped into it: nothing it names
// is read, the pictures it carries are kept within a limit, and text beyond
// the box's length is refused whole.
#include "support/hostile_jpeg.h"
#include "support/program.h"

#include "widgets/text_box.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Drives a TextBox through the clipboard, hand-made drop events and key presses, then looks at its
// plain text, its refused signal and the pixels it paints. Two kinds of bait show whether a named
// resource was used: a FIFO that notices being opened, and a real red PNG whose colour would
// appear on screen. Helpers build pictures, pack them into data addresses, paste them and draw the
// result; the test slots combine these, many with rows from a matching _data slot. Drawing has to
// come before the checks, because a document may ask for a picture only when it is laid out or
// painted.
Q_DECLARE_METATYPE(TextBox::Refusal)

namespace {
// A FIFO that tells whether anybody opened it to read: a reader that opens
// it blocks until a writer comes, so a writer is tried again and again, and
// the first one that gets in lets the reader go with nothing to read.
class WatchedFifo {
public:
    // The path must not exist yet: mkfifo fails on an existing name and qFatal then ends the whole
    // test program, so each FIFO needs a name of its own within the shared directory.
    explicit WatchedFifo(const QString& path) : m_path(QFile::encodeName(path))
    {
        if (::mkfifo(m_path.constData(), 0600) != 0)
            qFatal("cannot make the FIFO %s", m_path.constData());
        m_watch = std::thread([this] {
            while (!m_stop) {
                // With O_NONBLOCK, opening for writing fails at once while nobody has the FIFO
                // open for reading. Without it the thread would block here, never look at m_stop
                // again, and the destructor's join would hang.
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    // Set before the close: a reader sees the end of the file only after the
                    // close, so once it has read to the end the flag is already up. Nothing resets
                    // it.
                    m_opened = true;
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }
    ~WatchedFifo()
    {
        // The flag must be set before the join, since the loop ends on nothing else. The join in
        // turn must come before the members go, because the thread uses the path and both flags.
        m_stop = true;
        m_watch.join();
    }
    bool opened() const { return m_opened; }

private:
    QByteArray m_path;
    // Written by the destructor and read by the watching thread, hence atomic; m_opened crosses
    // the other way, from the thread to the test.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_watch;
};

const QRgb kRed = qRgb(255, 0, 0);

// The buffer writes straight into the byte array, so the returned bytes are the finished image
// file, held in memory without touching the disk.
QByteArray encoded(const QImage& picture, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

QString dataAddress(const char* type, const QByteArray& bytes)
{
    return QStringLiteral("data:%1;base64,%2")
        .arg(QLatin1String(type), QString::fromLatin1(bytes.toBase64()));
}

QImage redPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kRed);
    return picture;
}

// Goes through the real clipboard, replacing whatever was on it. The clipboard takes ownership of
// the mime data, so it is not deleted here.
void paste(TextBox& box, const QString& format, const QString& content)
{
    auto* data = new QMimeData;
    data->setData(format, content.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
    box.paste();
}

// The box's text laid out and drawn as the box draws it, and again as the
// board draws it, from a copy of its document.
QImage drawn(TextBox& box)
{
    // The grabbed picture is thrown away; the call is made to force the box to lay out and paint,
    // and so to ask for whatever its document still wants.
    box.grab();
    // The clone has no parent, so it cannot get a picture by asking the text edit; what it draws
    // must come from the document copy itself. The unique_ptr frees it.
    std::unique_ptr<QTextDocument> copy(box.document()->clone());
    copy->setTextWidth(600);
    QImage picture(600, 200, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    copy->drawContents(&painter);
    return picture;
}

// An inline picture stands in the plain text as one object replacement character, so "a", a
// picture and "b" count as 1. This counts places in the text, whether or not the picture can be
// drawn.
int pictureCount(const QTextDocument& document)
{
    return int(document.toPlainText().count(QChar::ObjectReplacementCharacter));
}

// Looks for one pixel of exactly kRed and stops at the first. The mask drops the alpha byte, so
// only the colour is compared; a shade blended with its surroundings does not count.
bool showsRed(const QImage& picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xffffff) == (kRed & 0xffffff))
                return true;
    return false;
}
} // namespace

// Qt Test runs the private slots as tests, initTestCase first, and calls a slot ending in _data to
// fill the rows for the slot of the same name. As Q_OBJECT stands in a .cpp file, the generated
// .moc has to be included at the end.
class TextBoxTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void namedResourcesAreNeverRead_data();
    void namedResourcesAreNeverRead();
    void dropReadsNothingNamedEither();
    void carriedPictures_data();
    void carriedPictures();
    void pictureMovedWithinTheBoxStays();
    void lengthLimit_data();
    void lengthLimit();
    void typingStopsAtTheLimit();
    void longWordIsQuick();

private:
    // Holds the FIFOs and the PNG files of the tests; the directory and its contents are removed
    // when this object is destroyed.
    QTemporaryDir m_dir;
};

void TextBoxTests::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant, so the type must be known to the meta-object
    // system before a Refusal can be recorded and read back.
    qRegisterMetaType<TextBox::Refusal>();
    QVERIFY(m_dir.isValid());
}

// FIFO in the content is a placeholder that the test replaces with a path. The text column is the
// exact plain text expected afterwards, with no replacement character where a picture was named.
void TextBoxTests::namedResourcesAreNeverRead_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("text");

    const QString html = QStringLiteral("text/html");
    QTest::newRow("picture by file address") << html << "<p>Rechteck <img src=\"file://FIFO\"></p>"
                                             << "Rechteck ";
    QTest::newRow("picture by path, with its size")
        << html << "<p>a<img src=\"FIFO\" width=\"20\" height=\"20\">b</p>"
        << "ab";
    QTest::newRow("style sheet import")
        << html << "<style>@import url(\"FIFO\");</style><p>Kreis</p>"
        << "Kreis";
    // The line breaks in the expected text come from the table's structure; the pasted words are
    // only Zelle and Absatz.
    QTest::newRow("backgrounds") << html
                                 << "<body background=\"FIFO\"><table background=\"FIFO\"><tr>"
                                    "<td background=\"FIFO\">Zelle</td></tr></table>"
                                    "<p style=\"background-image: url(FIFO)\">Absatz</p></body>"
                                 << "\nZelle\n\nAbsatz";
    QTest::newRow("Qt's own rich text")
        << QStringLiteral("application/x-qrichtext") << "<p>Fl\u00e4che<img src=\"FIFO\"></p>"
        << "Fl\u00e4che";
    // The alternative text goes along with the picture, which leaves the two spaces that stood
    // around it.
    QTest::newRow("Markdown picture")
        << QStringLiteral("text/markdown") << "Seite ![Bild](FIFO) eins"
        << "Seite  eins";
    // An SVG carried as data can name further files of its own.
    QTest::newRow("carried SVG naming a file")
        << html
        << "<p>Bild<img src=\"data:image/svg+xml;utf8,<svg xmlns='http://www.w3.org/2000/svg' "
           "xmlns:xlink='http://www.w3.org/1999/xlink' width='10' height='10'><image "
           "xlink:href='FIFO' width='10' height='10'/></svg>\"></p>"
        << "Bild";
}

void TextBoxTests::namedResourcesAreNeverRead()
{
    QFETCH(QString, format);
    QFETCH(QString, content);
    QFETCH(QString, text);

    // Each row gets its own file name from its tag, with everything but letters turned into
    // underscores: "Qt's own rich text" gives Qt_s_own_rich_text. That keeps quotes and spaces out
    // of the markup, where they could end an attribute or an unquoted url().
    const QString fifo = m_dir.filePath(
        QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z]"), "_"));
    // A real picture beside it: found, it would be shown.
    const QString picture = fifo + ".png";
    QVERIFY(redPicture(8, 8).save(picture));
    WatchedFifo watched(fifo);

    // The FIFO shows whether the name was opened, the PNG whether its content reached the screen.
    // Each target gets a fresh box, so nothing carries over from the first pass.
    for (const QString& target : {fifo, picture}) {
        TextBox box;
        box.resize(481, 113);
        QSignalSpy refused(&box, &TextBox::refused);
        // replace() edits in place, so it works on a copy; the placeholder must survive for the
        // second target.
        paste(box, format, QString(content).replace(QLatin1String("FIFO"), target));
        const QImage shown = drawn(box);
        QCOMPARE(box.toPlainText(), text);
        QCOMPARE(pictureCount(*box.document()), 0);
        QVERIFY(!showsRed(shown));
        QVERIFY(!showsRed(box.grab().toImage()));
        // Leaving out a named resource is not a refusal: the remaining text goes in and no signal
        // is sent.
        QCOMPARE(refused.count(), 0);
    }
    QVERIFY2(!watched.opened(), "the FIFO was opened");
}

void TextBoxTests::dropReadsNothingNamedEither()
{
    const QString fifo = m_dir.filePath(QStringLiteral("dropped"));
    WatchedFifo watched(fifo);
    TextBox box;
    box.resize(481, 113);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    // Lives on the stack, unlike the data in paste(): the drag events only point to it, so it must
    // outlast them.
    QMimeData data;
    data.setHtml(QStringLiteral("<p>Haus<img src=\"%1\"></p>").arg(fifo));
    const QPoint at(20, 20);
    // The events go to the viewport, where a scroll area receives its drags, and in the order of a
    // real drag: enter, move, drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &drop);
    drawn(box);

    QCOMPARE(box.toPlainText(), QStringLiteral("Haus"));
    QVERIFY2(!watched.opened(), "the FIFO was opened");
}

// Where refused is true the test returns before it looks at the pictures column, so the 0 in those
// rows is not compared.
void TextBoxTests::carriedPictures_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("refused");

    const QString png = dataAddress("image/png", encoded(redPicture(20, 10), "PNG"));
    QTest::newRow("PNG") << QString("<p>x<img src=\"%1\">y</p>").arg(png) << 1 << false;
    QTest::newRow("the same PNG twice")
        << QString("<p><img src=\"%1\"><img src=\"%1\"></p>").arg(png) << 2 << false;
    QTest::newRow("BMP") << QString("<p><img src=\"%1\"></p>")
                                .arg(dataAddress("image/bmp", encoded(redPicture(5, 5), "BMP")))
                         << 1 << false;
    // Half of the address keeps the image/png prefix but breaks off within the base64 data. Such a
    // picture is dropped without a refusal.
    QTest::newRow("damaged PNG is left out")
        << QString("<p>x<img src=\"%1\">y</p>").arg(png.left(png.size() / 2)) << 0 << false;
    QTest::newRow("picture at the largest side")
        << QString("<p><img src=\"%1\"></p>")
               .arg(dataAddress("image/png",
                                encoded(redPicture(TextBox::kMaxPictureSide, 3), "PNG")))
        << 1 << false;
    // The limit is inclusive and holds for both sides: the row above reaches it in width, this one
    // passes it by one in height. The other side is only 3, which keeps the picture itself small.
    QTest::newRow("picture beyond the largest side")
        << QString("<p>x<img src=\"%1\"></p>")
               .arg(dataAddress("image/png",
                                encoded(redPicture(3, TextBox::kMaxPictureSide + 1), "PNG")))
        << 0 << true;
    // The picture is only 20 by 10; the width asked for in the markup is what gets it refused.
    QTest::newRow("small picture shown beyond the largest side")
        << QString("<p>x<img src=\"%1\" width=\"50000\"></p>").arg(png) << 0 << true;
    // Each scan of a JPEG passes over the whole picture.
    QTest::newRow("JPEG of 1,000 scans")
        << QString("<p>x<img src=\"%1\"></p>")
               .arg(dataAddress("image/jpeg", HostileJpeg::emptyScans(400, 400, 1000)))
        << 0 << true;
    // The bulk sits in an HTML comment, so the visible text is just "x". With 15 characters of
    // markup and text around the filler, the paste is 15 bytes over the limit, and the refusal is
    // for raw size.
    QTest::newRow("more data than a paste may bring")
        << QString("<p>x</p><!--%1-->").arg(QString(TextBox::kMaxPasteBytes, QLatin1Char('a'))) << 0
        << true;
}

void TextBoxTests::carriedPictures()
{
    QFETCH(QString, html);
    QFETCH(int, pictures);
    QFETCH(bool, refused);

    TextBox box;
    box.resize(481, 113);
    box.setPlainText(QStringLiteral("vorher "));
    // setPlainText leaves the cursor at the start; the paste is meant to follow the existing text.
    box.moveCursor(QTextCursor::End);
    QSignalSpy refusals(&box, &TextBox::refused);
    paste(box, QStringLiteral("text/html"), html);

    if (refused) {
        QCOMPARE(refusals.count(), 1);
        QCOMPARE(refusals.first().first().value<TextBox::Refusal>(), TextBox::Refusal::TooLarge);
        // A refusal leaves the box as it was: not even the harmless "x" of the paste goes in.
        QCOMPARE(box.toPlainText(), QStringLiteral("vorher "));
        return;
    }
    QCOMPARE(refusals.count(), 0);
    QCOMPARE(pictureCount(*box.document()), pictures);
    // Shown in the box, and in a copy of its document as the board draws it.
    QCOMPARE(showsRed(box.grab().toImage()), pictures > 0);
    QCOMPARE(showsRed(drawn(box)), pictures > 0);
}

void TextBoxTests::pictureMovedWithinTheBoxStays()
{
    TextBox box;
    box.resize(481, 113);
    paste(box, QStringLiteral("text/html"),
          QString("<p>a<img src=\"%1\">b</p>")
              .arg(dataAddress("image/png", encoded(redPicture(12, 12), "PNG"))));
    QCOMPARE(pictureCount(*box.document()), 1);

    box.selectAll();
    box.copy();
    // Also drops the selection. Otherwise the paste would replace the copied text and the count
    // would stay at 1.
    box.moveCursor(QTextCursor::End);
    box.paste();
    QCOMPARE(pictureCount(*box.document()), 2);
    QVERIFY(showsRed(drawn(box)));
}

// The box starts with "before" letters, the last "selected" of them marked, and "pasted" letters
// come in. The limit applies to the result: 9990 + 11 = 10001 is refused, while 9990 - 5 + 15 =
// 10000 is taken, as the selection makes room.
void TextBoxTests::lengthLimit_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("pasted");
    QTest::addColumn<bool>("takes");

    const int limit = TextBox::kMaxCharacters;
    const QString plain = QStringLiteral("text/plain");
    const QString html = QStringLiteral("text/html");
    QTest::newRow("plain, filling the box") << 0 << 0 << plain << limit << true;
    QTest::newRow("plain, one more") << 0 << 0 << plain << limit + 1 << false;
    QTest::newRow("plain, onto text, one more") << 9990 << 0 << plain << 11 << false;
    QTest::newRow("plain, over a selection") << 9990 << 5 << plain << 15 << true;
    QTest::newRow("plain, a word of 1 MB") << 0 << 0 << plain << (1 << 20) << false;
    QTest::newRow("rich, filling the box") << 0 << 0 << html << limit << true;
    // 100 + (limit - 99) is limit + 1, one character too many.
    QTest::newRow("rich, one more") << 100 << 0 << html << limit - 99 << false;
    QTest::newRow("rich, a word of 1 MB") << 0 << 0 << html << (1 << 20) << false;
}

void TextBoxTests::lengthLimit()
{
    QFETCH(int, before);
    QFETCH(int, selected);
    QFETCH(QString, format);
    QFETCH(int, pasted);
    QFETCH(bool, takes);

    TextBox box;
    box.resize(481, 113);
    const QString old(before, QLatin1Char('a'));
    box.setPlainText(old);
    QTextCursor cursor = box.textCursor();
    cursor.movePosition(QTextCursor::End);
    // Selects backwards from the end, keeping the anchor there; with 0 nothing is selected.
    // textCursor() gave a copy, so the change counts only once it is set back on the box.
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, selected);
    box.setTextCursor(cursor);
    QSignalSpy refused(&box, &TextBox::refused);

    const QString word(pasted, QLatin1Char('b'));
    QElapsedTimer timer;
    timer.start();
    // The bold tags add to the pasted data but not to the text, so a word of exactly the limit
    // must still fit as HTML.
    paste(box, format, format == QLatin1String("text/html") ? "<b>" + word + "</b>" : word);
    box.grab();

    if (takes) {
        QCOMPARE(refused.count(), 0);
        // For 9990 letters with 5 selected this expects 9985 times "a" followed by 15 times "b".
        QCOMPARE(box.toPlainText(), old.left(before - selected) + word);
        QVERIFY(box.characterCount() <= TextBox::kMaxCharacters);
    } else {
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().first().value<TextBox::Refusal>(), TextBox::Refusal::TooLong);
        QCOMPARE(box.toPlainText(), old);
    }
    // The time is only reported here; longWordIsQuick() is the test that sets a bound.
    qInfo("%.1f ms", timer.nsecsElapsed() / 1e6);
}

void TextBoxTests::typingStopsAtTheLimit()
{
    TextBox box;
    box.resize(481, 113);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // Leaves room for exactly two characters, which "xy" then fills without a refusal.
    box.setPlainText(QString(TextBox::kMaxCharacters - 2, QLatin1Char('a')));
    box.moveCursor(QTextCursor::End);
    QSignalSpy refused(&box, &TextBox::refused);

    QTest::keyClicks(&box, QStringLiteral("xy"));
    QCOMPARE(refused.count(), 0);
    QTest::keyClick(&box, Qt::Key_Z);
    QTest::keyClick(&box, Qt::Key_Return);
    // One refusal for the letter and one for Return: a line break counts as a character too.
    QCOMPARE(refused.count(), 2);
    QVERIFY(box.toPlainText().endsWith(QLatin1String("axy")));

    // Taking away and moving about still work at the limit.
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Home, Qt::ControlModifier);
    // Backspace took the "y" and freed one place, so this key fits, at the start of the text, and
    // brings the box back to the limit.
    QTest::keyClick(&box, Qt::Key_Q);
    QCOMPARE(refused.count(), 2);
    QVERIFY(box.toPlainText().startsWith(QLatin1String("qa")));
    QCOMPARE(box.characterCount(), TextBox::kMaxCharacters);
}

void TextBoxTests::longWordIsQuick()
{
    // The longest text the box takes, as one word: laid out in the box and
    // at the board's width, it must not keep the window waiting.
    TextBox box;
    box.resize(481, 113);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QElapsedTimer timer;
    timer.start();
    paste(box, QStringLiteral("text/plain"), QString(TextBox::kMaxCharacters, QLatin1Char('w')));
    drawn(box);
    // Read before the logging and the checks, so it covers only the paste and the drawing at both
    // widths.
    const qint64 ms = timer.elapsed();
    qInfo("%lld ms", ms);
    // Makes sure the word really went in; a refused paste would be quick as well.
    QCOMPARE(box.characterCount(), TextBox::kMaxCharacters);
    QVERIFY2(ms < 2000, qPrintable(QString("%1 ms").arg(ms)));
}

PINNWERK_TEST_MAIN(TextBoxTests)
#include "test_text_box.moc"
