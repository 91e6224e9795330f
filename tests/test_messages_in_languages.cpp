// SPDX-License-Identifier: GPL-3.0-or-later
// Error boxes and the smaller texts around them (a refused click, the open
// dialog's filter, the print job's name) in the language chosen in the
// real window. German and English show what the window always showed.
#include "support/program.h"

#include "model/board/board_kind.h"
#include "model/board/pictures.h"
#include "model/errors.h"
#include "model/image/bitmap_file.h"
#include "model/image/canvas.h"
#include "model/texts/catalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// Runs the real window against a recording message box, dialog, printer and address opener, and
// compares the texts they were handed with the wording expected for the chosen language. In the
// window tests the store or the files are prepared first, then the program is started and the
// language picked in its menu, then a button is clicked and the records are read. Expected texts
// mostly come from tables of rows, one language per row. The last test needs no window and asks
// the message catalogue directly.
const char* const kAddress = "ftp://schule.example/pinnwerk";

// The window, started, in the language of the menu entry "actionLanguage<tag>".
void startIn(Program& p, const QString& tag)
{
    // The program has to be running before its menu can be used. Taking the messages last throws
    // away whatever came up so far, so a test compares just the boxes its own clicks cause.
    p.start();
    p.choose(("actionLanguage" + tag.toLatin1()).constData());
    p.messages.take();
}
} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, if there is one. init and cleanup run around each row, not once per test.
class MessagesInLanguagesTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }
    // The layout direction belongs to the whole application and outlives the Program object, so an
    // Arabic row could otherwise pass it on to the next row. Qt Test calls this after a failed row
    // too.
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    void errorBoxesSpeakTheLanguage_data();
    void errorBoxesSpeakTheLanguage();
    void openDialogAndPrintJobSpeakTheLanguage_data();
    void openDialogAndPrintJobSpeakTheLanguage();
    void storeThatCannotKeepTheBoardSaysSoInTheLanguage();
    void fileNamesKeepTheirDirection_data();
    void fileNamesKeepTheirDirection();
    void argumentsAreFilledInOnePass();
};

void MessagesInLanguagesTests::errorBoxesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QStringList>("boxes");
    const QString url = QStringLiteral("https://www.example.org/");
    const QString address = QString::fromLatin1(kAddress);
    // Gives the boxes expected for a situation in German. Whatever the two branches don't name
    // falls through to "?", so a new situation needs its own branch.
    const auto german = [&](const QString& situation) -> QStringList {
        if (situation == QLatin1String("no browser"))
            return {
                QString::fromUtf8("Es konnte kein Browser für „%1“ gestartet werden.").arg(url)};
        if (situation == QLatin1String("refused address"))
            return {QString::fromUtf8("Die Homepage-Adresse „%1“ wird nicht geöffnet: nur Adressen "
                                      "mit http:// oder https:// sind erlaubt.")
                        .arg(address)};
        return {QStringLiteral("?")};
    };
    // Three situations in two languages make six rows, named like "de, no browser".
    for (const char* situation : {"no browser", "refused address", "nothing to undo"}) {
        // English shows these in German, as the window always did.
        for (const char* tag : {"de", "en"})
            QTest::addRow("%s, %s", tag, situation)
                << QString::fromLatin1(tag) << QString::fromLatin1(situation)
                << german(QString::fromLatin1(situation));
    }
    QTest::newRow("tr, no browser")
        << "tr"
        << "no browser"
        << QStringList{QString::fromUtf8("\"%1\" için tarayıcı açılamadı.").arg(url)};
    QTest::newRow("uk, refused address")
        << "uk"
        << "refused address"
        << QStringList{QString::fromUtf8("Адресу «%1» не відкрито: можна лише адреси з http:// або "
                                         "https://.")
                           .arg(address)};
    // In a sentence written from right to left the address keeps its own direction.
    QTest::newRow("ar, no browser")
        << "ar"
        << "no browser"
        << QStringList{QString::fromUtf8("تعذّر فتح المتصفح لـ «\u2068%1\u2069».").arg(url)};
    // Arabic has a question mark of its own, U+061F, so this row can't share the "?" of the
    // others.
    QTest::newRow("ar, nothing to undo")
        << "ar"
        << "nothing to undo" << QStringList{QString::fromUtf8("؟")};
    QTest::newRow("sv, nothing to undo") << "sv"
                                         << "nothing to undo" << QStringList{"?"};
}

void MessagesInLanguagesTests::errorBoxesSpeakTheLanguage()
{
    QFETCH(QString, tag);
    QFETCH(QString, situation);
    QFETCH(QStringList, boxes);
    Program p(Program::Window::WithMenu);
    if (situation == QLatin1String("no browser")) {
        TestStore::setRaw(QStringLiteral("HomePageAddress"),
                          QStringLiteral("https://www.example.org/"));
        // The address itself is an accepted https one, so the failing opener is what brings up the
        // box.
        p.urlOpener.succeed = false;
    } else if (situation == QLatin1String("refused address")) {
        TestStore::setRaw(QStringLiteral("HomePageAddress"), QString::fromLatin1(kAddress));
    }
    startIn(p, tag);
    // Undo right after the start has nothing to bring back yet.
    p.clickWith(situation == QLatin1String("nothing to undo") ? p.f().Button16 : p.f().Button13);
    // A refused click is a plain box, the others are error boxes.
    const bool isError = situation != QLatin1String("nothing to undo");
    // Read before take(), which hands over the recorded boxes. For "nothing to undo" the errors
    // must be empty while take() still gives "?"; in the other situations both lists are equal, so
    // no plain box came with the error.
    QCOMPARE(p.messages.errors(), isError ? boxes : QStringList());
    QCOMPARE(p.messages.take(), boxes);
}

void MessagesInLanguagesTests::openDialogAndPrintJobSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("jobName");
    QTest::newRow("Deutsch") << "de" << QString::fromUtf8("meine Aufgabe als .bmp ( *.bmp)")
                             << QString::fromUtf8("Protokollbogen für das Pinnwerk");
    QTest::newRow("English") << "en" << QString::fromUtf8("meine Aufgabe als .bmp ( *.bmp)")
                             << QString::fromUtf8("Protokollbogen für das Pinnwerk");
    QTest::newRow("Esperanto") << "eo" << QString::fromUtf8("mia tasko kiel .bmp ( *.bmp)")
                               << QString::fromUtf8("Laborfolio por Pinnwerk");
    QTest::newRow("Українська") << "uk" << QString::fromUtf8("моє завдання як .bmp ( *.bmp)")
                                << QString::fromUtf8("Робочий аркуш для Pinnwerk");
    QTest::newRow("العربية") << "ar" << QString::fromUtf8("مهمتي بصيغة .bmp ( *.bmp)")
                             << QString::fromUtf8("ورقة عمل Pinnwerk");
}

void MessagesInLanguagesTests::openDialogAndPrintJobSpeakTheLanguage()
{
    QFETCH(QString, tag);
    QFETCH(QString, filter);
    QFETCH(QString, jobName);
    Program p(Program::Window::WithMenu);
    startIn(p, tag);

    p.form2->show();
    p.clickWith(p.form2->Button2); // the open dialog, cancelled
    QCOMPARE(p.dialogs.openDialogs.size(), 1);
    // The filter is recorded although the dialog was cancelled.
    QCOMPARE(p.dialogs.openDialogs.front().filter, filter);

    p.clickWith(p.f().Button11);
    QCOMPARE(p.printer.jobs, 1);
    QCOMPARE(p.printer.jobName(), jobName);
    // Neither cancelling the dialog nor printing may bring up a box.
    QCOMPARE(p.messages.take(), QStringList());
}

void MessagesInLanguagesTests::storeThatCannotKeepTheBoardSaysSoInTheLanguage()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kreis.bmp"));
    const BoardKind& circle = BoardKind::circle();
    QByteArray bytes =
        BitmapFile::encodeBmp24(Pictures::boardFor(circle).convertToFormat(Canvas::kFormat));
    // Marks the encoded bytes in place as a circle board, so it has to happen before they are
    // saved.
    BoardKind::markBitmapFile(bytes, circle);
    BitmapFile::saveFile(bytes, file);

    Program p(Program::Window::WithMenu);
    startIn(p, QStringLiteral("uk"));
    // The store's file becomes a folder once the language is kept.
    QFile::remove(TestStore::storeFile());
    // A folder at the file's path keeps the store from being written there. mkpath fails if a file
    // of that name is still present, so this check also covers the unchecked removal above.
    QVERIFY(QDir().mkpath(TestStore::storeFile()));
    p.form2->show();
    p.dialogs.openNames.push_back(file);
    p.clickWith(p.form2->Button2);
    // The board still changes to the circle although it could not be kept. The kinds are compared
    // by address, not by content.
    QCOMPARE(&p.f().boardKind(), &circle);
    QCOMPARE(p.messages.errors(),
             QStringList{QString::fromUtf8("Дані для 'brd' не вдалося зберегти.")});
}

void MessagesInLanguagesTests::fileNamesKeepTheirDirection_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("isolated");
    QTest::newRow("Deutsch") << "de" << false;
    QTest::newRow("Türkçe") << "tr" << false;
    QTest::newRow("العربية") << "ar" << true;
}

void MessagesInLanguagesTests::fileNamesKeepTheirDirection()
{
    // Opening a file that is no picture names it; in Arabic the name is
    // isolated, so that its slashes and dots stay where they are.
    QFETCH(QString, tag);
    QFETCH(bool, isolated);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notiz.bmp"));
    QFile text(file);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("keine Aufgabe\n");
    // Closing flushes the buffered text to disk before the program opens the file.
    text.close();

    Program p(Program::Window::WithMenu);
    startIn(p, tag);
    p.form2->show();
    p.dialogs.openNames.push_back(file);
    p.clickWith(p.form2->Button2);
    const QStringList boxes = p.messages.take();
    // A failed comparison leaves the test here, so front() below is never called on an empty list.
    QCOMPARE(boxes.size(), 1);
    const QString name = QDir::toNativeSeparators(file);
    // U+2068 opens an isolate that takes its direction from its own first strong character, and
    // U+2069 closes it.
    const QString shown = isolated ? QChar(0x2068) + name + QChar(0x2069) : name;
    QVERIFY2(boxes.front().contains(shown), qPrintable(boxes.front()));
    // Finding the plain name would also succeed inside an isolate, so the marks are counted:
    // exactly one in Arabic, none in German and Turkish.
    QCOMPARE(boxes.front().count(QChar(0x2068)), int(isolated));
}

void MessagesInLanguagesTests::argumentsAreFilledInOnePass()
{
    // A file name may hold "%2" itself; it is named as it is, not filled in.
    const PinnwerkError error = PinnwerkError::catalogued(
        QT_TRANSLATE_NOOP("Errors", "Die Datei '%1' kann nicht gespeichert werden: %2"),
        {QStringLiteral("/tmp/100%2 %1.bmp"), QStringLiteral("voll")});
    // Chained QString::arg calls would go wrong here: after the name is in, the second call fills
    // the lowest marker left, the %1 inside the name, giving "100%2 voll.bmp" and leaving the
    // final %2 open.
    QCOMPARE(error.message(),
             QStringLiteral("Die Datei '/tmp/100%2 %1.bmp' kann nicht gespeichert werden: voll"));
    QCOMPARE(textsIn(Language::Turkish).error(error),
             QString::fromUtf8("'/tmp/100%2 %1.bmp' dosyası kaydedilemiyor: voll"));
    // A message as it stands is not looked up, in any language.
    QCOMPARE(textsIn(Language::Arabic).error(PinnwerkError(QStringLiteral("Unbekannter Fehler"))),
             QStringLiteral("Unbekannter Fehler"));
}

// The test class is declared in a .cpp file, so its moc output has to be included after it.
PINNWERK_TEST_MAIN(MessagesInLanguagesTests)
#include "test_messages_in_languages.moc"
