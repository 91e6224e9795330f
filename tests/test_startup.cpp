// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the per-user store and language switching; what the program
// takes from its command line and environment, and where the window goes.
#include "support/expected_captions.h"
#include "support/program.h"

#include "app/command_line.h"
#include "app/window_scale.h"
#include "model/board/pictures.h"
#include "model/texts/captions.h"
#include "model/texts/user_store.h"

#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QScopeGuard>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {
// The control is looked up by its object name and used without a null test, so the name must
// belong to a button that exists in the form.
QString caption(PinboardPanel& form, const char* control)
{
    return form.findChild<QAbstractButton*>(QString::fromLatin1(control))->text();
}

// True only when the value exists and equals the expected number. The existence test keeps a
// missing value from passing through whatever the read gives for it.
bool storeHolds(int expected)
{
    UserStore store;
    return store.valueExists(QStringLiteral("lng")) &&
           store.readInteger(QStringLiteral("lng")) == expected;
}

// Makes a file or folder read-only, or writable again. Root may write
// whatever its permissions say; for root it is made immutable as well.
bool setReadOnly(const QString& path, bool readOnly)
{
    // Sets or clears only the immutable flag and keeps the file's other flags: they are read, one
    // bit is changed, and the result is written back.
    const auto immutable = [&path](bool on) {
        // Reading is enough for the flag calls and is the only mode in which a folder can be
        // opened. O_NONBLOCK keeps the open from waiting on something like a pipe.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        // If the flags could not be read, done is already false and nothing is written. Otherwise
        // the zero from above would go back and wipe the file's other flags.
        done = done && ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    };
    // An immutable file's permissions cannot be changed.
    if (getuid() == 0 && !readOnly && !immutable(false))
        return false;
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::ReadUser;
    // A folder without the execute bit could not be entered, so the store inside it could not even
    // be read.
    if (QFileInfo(path).isDir())
        permissions |= QFileDevice::ExeOwner | QFileDevice::ExeUser;
    if (!readOnly)
        permissions |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (!QFile::setPermissions(path, permissions))
        return false;
    // For root the flag goes on last, because the permissions could not be changed after it. Every
    // other user, and root making a path writable, is finished here.
    return getuid() != 0 || !readOnly || immutable(true);
}

// Text in which <XX> stands for the byte XX that is no part of UTF-8, as
// an argument keeps it (U+DC00 + XX).
QString escaped(const char* picture)
{
    // Each part after the first begins with two hex digits and '>'. "L<F6>sung.pdf" splits into
    // "L" and "F6>sung.pdf"; a picture that starts with an escape gives an empty first part.
    const QStringList parts = QString::fromUtf8(picture).split(QLatin1Char('<'));
    QString text = parts.front();
    // left(2) takes the digits and mid(3) skips them together with the '>'. "F6>sung.pdf" thus
    // adds U+DCF6 and then "sung.pdf".
    for (qsizetype i = 1; i < parts.size(); ++i)
        text += QChar(char16_t(0xDC00 + parts[i].left(2).toInt(nullptr, 16))) + parts[i].mid(3);
    return text;
}

// Makes the store unwritable: a regular file where its folder belongs.
void blockStore()
{
    // Opening the file for writing creates it, and it stays after the object closes it. The path
    // must be free: where the store's folder already exists, the open fails.
    QFile blocker(TestStore::configHome() + QStringLiteral("/Velkorund"));
    // A failed QVERIFY leaves only this helper. The calling test is marked as failed but runs on.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
}
} // namespace

// Every test builds its own Program after putting the store or the environment into the wanted
// state, because start() already reads and may write the store. A slot ending in _data supplies
// the rows for the slot of the same name; the test then runs once for each row.
class StartupTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and each data row, so no row sees a store left by the
    // one before.
    void init() { TestStore::reset(); }

    void storedLanguage_data();
    void storedLanguage();
    void startWritesTheUsersOwnStoreOverADefault();
    void unreadableValueIsReportedAfterStartUp_data();
    void unreadableValueIsReportedAfterStartUp();
    void unwritableStoreStillGivesAWorkingWindow();
    void readOnlyStoreThatHoldsTheLanguage();
    void startStateIsSet();

    void captionsSwitchBothWays();
    void reselectingTheLanguageWritesNothing();
    void untranslatedLanguagesEndInEnglish_data();
    void untranslatedLanguagesEndInEnglish();
    void fixedCaptionsAndTooltipsNeverChange();
    void failedStoreWriteStillSwitchesCaptions();

    void resetBoardRestoresThePhotographAndKeepsThePen();

    void argumentsKeepEveryByte_data();
    void argumentsKeepEveryByte();
    void scaleFactorFromTheEnvironment_data();
    void scaleFactorFromTheEnvironment();
    void scaleAtStart_data();
    void scaleAtStart();
    void windowPlacement_data();
    void windowPlacement();
};

// The rows pair a stored text with the language shown, the number stored afterwards and whether
// the file was written. What counts for writing is the text, not its meaning: "01" ends as 1 like
// "1" does, yet only "01" is rewritten. Numbers other than 1 and 2 end in German.
void StartupTests::storedLanguage_data()
{
    QTest::addColumn<QString>("stored"); // empty: no value at all
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("afterwards");
    // Whether start-up writes the store: only when it does not hold the
    // value as written already.
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("no value") << QString() << false << 1 << true;
    QTest::newRow("German") << "1" << false << 1 << false;
    QTest::newRow("English") << "2" << true << 2 << false;
    QTest::newRow("leading zero") << "01" << false << 1 << true;
    QTest::newRow("zero") << "0" << false << 1 << true;
    QTest::newRow("three") << "3" << false << 1 << true;
    QTest::newRow("minus one") << "-1" << false << 1 << true;
}

void StartupTests::storedLanguage()
{
    QFETCH(QString, stored);
    QFETCH(bool, english);
    QFETCH(int, afterwards);
    QFETCH(bool, rewritten);
    // A comment in the file survives only if the file is not written again.
    const QString untouched = QStringLiteral("; as it was");
    // For the row without a value no file is made at all, so start-up has to create it.
    if (!stored.isEmpty()) {
        TestStore::setRaw(QStringLiteral("lng"), stored);
        QFile file(TestStore::storeFile());
        // Append keeps the value that setRaw has just written. The file object ends with this
        // block, which puts the line on disk before the program starts.
        QVERIFY(file.open(QIODevice::Append | QIODevice::Text));
        file.write(untouched.toUtf8() + '\n');
    }

    Program program;
    program.start();
    PinboardPanel& f = program.f();
    QCOMPARE(f.RadioButton1->isChecked(), !english);
    QCOMPARE(f.RadioButton2->isChecked(), english);
    QCOMPARE(caption(f, "Button3"), english ? QStringLiteral("delete") : QStringLiteral("löschen"));
    QCOMPARE(caption(f, "Button25"),
             english ? QStringLiteral("area") : QStringLiteral("wie groß?"));
    QVERIFY(storeHolds(afterwards));
    QCOMPARE(program.messages.texts(), QStringList());
    // The file has to exist in every row, whether start-up wrote it or left it alone.
    QFile file(TestStore::storeFile());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // A missing comment line means the file was written anew. In the row without a value the line
    // was never there, so the result is true as expected.
    QCOMPARE(!QString::fromUtf8(file.readAll()).contains(untouched), rewritten);
}

// The value 2 comes from the fallback file alone, so English on the screen does not yet prove that
// the user's own file was written.
void StartupTests::startWritesTheUsersOwnStoreOverADefault()
{
    // Only the organisation-wide defaults behind the user's store hold the
    // language; the user's own file must still get it.
    const QString defaults = TestStore::configHome() + QStringLiteral("/Velkorund.conf");
    {
        // The inner block closes the file, so its text is on disk before the program reads it.
        QFile file(defaults);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[General]\nlng=2\n");
    }
    Program program;
    program.start();
    QVERIFY(program.f().RadioButton2->isChecked());
    // The defaults must go before the store is read again; otherwise the 2 could still come from
    // them and hide a missing write.
    QVERIFY(QFile::remove(defaults));
    QVERIFY(QFile::exists(TestStore::storeFile()));
    QVERIFY(storeHolds(2));
}

// Two different messages are expected: "abc" and the empty text have the wrong type, while
// "English" and the eleven digits cannot be fetched at all. The digits get the second message
// although they are a number.
void StartupTests::unreadableValueIsReportedAfterStartUp_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("error");
    // The closing quote sorts before the full stop, so none is added here.
    const QString wrongType = QStringLiteral("Ungültiger Datentyp für 'lng'");
    const QString tooLong = QStringLiteral("Konnte Daten für 'lng' nicht holen.");
    QTest::newRow("short text") << "abc" << wrongType;
    // Here the value exists and is empty. That differs from the empty row of storedLanguage, where
    // nothing is stored.
    QTest::newRow("empty value") << "" << wrongType;
    QTest::newRow("long text") << "English" << tooLong;
    QTest::newRow("beyond 32 bits") << "99999999999" << tooLong;
}

void StartupTests::unreadableValueIsReportedAfterStartUp()
{
    QFETCH(QString, stored);
    QFETCH(QString, error);
    TestStore::setRaw(QStringLiteral("lng"), stored);

    Program program;
    program.start();
    // The whole list is compared, so the error must appear exactly once and no second one may
    // follow from the repair.
    QCOMPARE(program.messages.errors(), QStringList{error});
    // The rest of start-up ran: German, first snapshot, and the value repaired.
    QVERIFY(program.f().RadioButton1->isChecked());
    QCOMPARE(caption(program.f(), "Button3"), QStringLiteral("löschen"));
    QCOMPARE(program.state().UndoPhase, 1);
    QVERIFY(!program.state().UndoImageA.pixels.isNull());
    QVERIFY(storeHolds(1));

    // A second program on the same store starts without any message, which shows that the repaired
    // value is readable and not just present.
    Program next;
    next.start();
    QCOMPARE(next.messages.texts(), QStringList());
}

// The store is blocked before the program is made, so start-up itself meets the failing write. It
// must report it once and still finish.
void StartupTests::unwritableStoreStillGivesAWorkingWindow()
{
    blockStore();
    Program program;
    program.start();
    QCOMPARE(program.messages.errors(),
             QStringList{QStringLiteral("Konnte Daten für 'lng' nicht setzen.")});
    QCOMPARE(caption(program.f(), "Button3"), QStringLiteral("löschen"));
    // Drawing works: two presses draw a band in the field's width.
    program.pressBoard(53, 43);
    program.pressBoard(569, 43);
    // The point lies halfway along the band, (53 + 569) / 2 = 311. qRgb sets the alpha byte to
    // 255, and the mask removes it to leave the plain colour 0x0000ff.
    QCOMPARE(program.boardPixel(311, 43), qRgb(0, 0, 255) & 0xffffff);
}

void StartupTests::readOnlyStoreThatHoldsTheLanguage()
{
    // A centrally managed profile: the store holds the language and cannot
    // be written. Nothing needs writing at start-up, so nothing is reported;
    // a switch to the other language cannot be stored and says so.
    TestStore::setRaw(QStringLiteral("lng"), QStringLiteral("1"));
    const QString folder = QFileInfo(TestStore::storeFile()).path();
    // Set up before anything is locked, so a half-finished lock, a skip or a failed comparison is
    // undone too. As it is declared ahead of the program, it runs after the program is gone.
    const auto writable = qScopeGuard([&] {
        setReadOnly(folder, false);
        setReadOnly(TestStore::storeFile(), false);
    });
    // Locking the file alone is not enough: under ordinary permissions the folder decides whether
    // a new file may be renamed over the old one.
    if (!setReadOnly(TestStore::storeFile(), true) || !setReadOnly(folder, true))
        QSKIP("the store cannot be made read-only here");

    Program program;
    program.start();
    QCOMPARE(program.messages.take(), QStringList());
    QVERIFY(program.f().RadioButton1->isChecked());
    QCOMPARE(caption(program.f(), "Button3"), QStringLiteral("löschen"));
    // The captions switch although the value cannot be stored, and the message appears only now,
    // since the list was taken empty after start-up.
    QTest::mouseClick(program.f().RadioButton2, Qt::LeftButton);
    QCOMPARE(caption(program.f(), "Button3"), QStringLiteral("delete"));
    QCOMPARE(program.messages.take(),
             QStringList{QStringLiteral("Konnte Daten für 'lng' nicht setzen.")});
    QFile file(TestStore::storeFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a partial write or a changed layout would show as well as a
    // changed number.
    QCOMPARE(file.readAll(), QByteArray("[General]\nlng=1\n"));
}

void StartupTests::startStateIsSet()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    // Start-up has already taken one snapshot. It went into UndoImageA, which is why UndoImageB is
    // still null below.
    QCOMPARE(f.boardState().UndoPhase, 1);
    QCOMPARE(f.boardState().ClickCount, 0);
    QCOMPARE(f.boardState().TaskCode, 0);
    QVERIFY(f.boardState().UndoImageB.pixels.isNull());
    QVERIFY(f.boardState().RestoreImage.pixels.isNull());
    QCOMPARE(f.canvas().penColor(), QColor(0, 0, 255));
    QCOMPARE(f.canvas().penWidth(), 3);
    QVERIFY(f.RadioButton3->isChecked());
    QVERIFY(f.Button3->isVisible());
    QVERIFY(!f.Button12->isVisible());
    QVERIFY(!f.Button21->isVisible() && !f.Button22->isVisible());
    QVERIFY(!f.Button24->isEnabled());
    QCOMPARE(f.size(), QSize(1116, 635));
    // The control is 601 pixels wide while the board's bitmap is 600, so its last column shows
    // nothing of the board.
    QCOMPARE(f.Image1->geometry(), QRect(8, 16, 601, 601));
    QCOMPARE(f.canvas().bitmap(), Pictures::board());
}

// Goes to English and back, comparing every row each time. A caption that is only set in one
// direction would pass the first loop and fail the second.
void StartupTests::captionsSwitchBothWays()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    QTest::mouseClick(f.RadioButton2, Qt::LeftButton);
    QVERIFY(f.RadioButton2->isChecked() && !f.RadioButton1->isChecked());
    for (const ExpectedCaption& row : kExpectedCaptions)
        QCOMPARE(caption(f, row.control), QString::fromUtf8(row.english));
    QVERIFY(storeHolds(2));

    QTest::mouseClick(f.RadioButton1, Qt::LeftButton);
    for (const ExpectedCaption& row : kExpectedCaptions)
        QCOMPARE(caption(f, row.control), QString::fromUtf8(row.german));
    QVERIFY(storeHolds(1));
    // The program captions no control beyond these.
    QCOMPARE(captionTable().size(), std::size(kExpectedCaptions));
}

void StartupTests::reselectingTheLanguageWritesNothing()
{
    Program program;
    program.start();
    // With the file gone, any write would bring it back, so its absence after the click proves
    // that nothing was stored.
    QVERIFY(QFile::remove(TestStore::storeFile()));
    QTest::mouseClick(program.f().RadioButton1, Qt::LeftButton);
    QVERIFY(program.f().RadioButton1->isChecked());
    QVERIFY(!QFile::exists(TestStore::storeFile()));
}

// One row starts in German and one in English, so the fallback is tried both as a real change and
// as a return to the current language.
void StartupTests::untranslatedLanguagesEndInEnglish_data()
{
    QTest::addColumn<bool>("startInEnglish");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("message");
    QTest::newRow("svenska from German") << false << "RadioButton5"
                                         << "Översättning in progress!";
    QTest::newRow("Esperanto from English") << true << "RadioButton6"
                                            << "ankorau ne pretas!";
}

void StartupTests::untranslatedLanguagesEndInEnglish()
{
    QFETCH(bool, startInEnglish);
    QFETCH(QString, control);
    QFETCH(QString, message);
    // The value must be stored before the program is made, since start() reads it.
    if (startInEnglish)
        TestStore::setRaw(QStringLiteral("lng"), QStringLiteral("2"));
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    // The value is written again even when English was current already.
    QVERIFY(QFile::remove(TestStore::storeFile()));

    QTest::mouseClick(f.findChild<QRadioButton*>(control), Qt::LeftButton);
    QCOMPARE(program.messages.take(), QStringList{message});
    // The clicked button does not stay checked: the choice moves on to English, and the other
    // three buttons end up unchecked.
    QVERIFY(f.RadioButton2->isChecked());
    QVERIFY(!f.RadioButton1->isChecked() && !f.RadioButton5->isChecked() &&
            !f.RadioButton6->isChecked());
    QCOMPARE(caption(f, "Button5"), QStringLiteral("End"));
    // The file was removed after start-up, so the 2 found here can only come from the click.
    QVERIFY(storeHolds(2));
}

void StartupTests::fixedCaptionsAndTooltipsNeverChange()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    // The switch to English comes first. The German texts and tooltips below are therefore proof
    // that switching leaves them alone, not just that they were set at the start.
    QTest::mouseClick(f.RadioButton2, Qt::LeftButton);
    QCOMPARE(f.windowTitle(), QStringLiteral("Velkorund digitales Pinnwerk"));
    QCOMPARE(f.Button13->text(), QStringLiteral("  H  O  M  E  P  A  G  E "));
    QCOMPARE(f.Button24->text(), QStringLiteral("1/2"));
    QCOMPARE(f.Button15->text(), QStringLiteral("7"));
    QCOMPARE(f.Button19->text(), QStringLiteral("2"));
    QCOMPARE(f.RadioButton1->text(), QStringLiteral("Deutsch"));
    QCOMPARE(f.SpinEdit1->toolTip(), QStringLiteral("Strichstärke"));
    QCOMPARE(f.Button14->toolTip(),
             QStringLiteral("Das Gitter kann nur eine komplett geschlossene Figur hervorheben!"));
    QCOMPARE(f.Image3->toolTip(), QStringLiteral("Klicke auf das Pinnwerk um zu Starten."));
}

// The program starts with a working store, and only then is it blocked, so the single error
// belongs to the click and not to start-up.
void StartupTests::failedStoreWriteStillSwitchesCaptions()
{
    Program program;
    program.start();
    // The store's folder from start-up has to be cleared away first, or blockStore could not put a
    // file in its place.
    TestStore::reset();
    blockStore();
    QTest::mouseClick(program.f().RadioButton2, Qt::LeftButton);
    QCOMPARE(program.messages.errors(),
             QStringList{QStringLiteral("Konnte Daten für 'lng' nicht setzen.")});
    QVERIFY(program.f().RadioButton2->isChecked());
    QCOMPARE(caption(program.f(), "Button3"), QStringLiteral("delete"));
}

void StartupTests::resetBoardRestoresThePhotographAndKeepsThePen()
{
    Program program;
    program.start();
    PinboardPanel& f = program.f();
    program.pressBoard(53, 43);
    program.pressBoard(569, 559);
    // Makes sure the presses really changed the board; without this the comparison after the reset
    // would prove nothing.
    QVERIFY(f.canvas().bitmap() != Pictures::board());
    f.canvas().setPenColor(QColor(255, 0, 0));
    f.ResetBoard();
    QCOMPARE(f.canvas().bitmap(), Pictures::board());
    QCOMPARE(f.canvas().penColor(), QColor(255, 0, 0));
    // The width is 3 after start-up and this test sets no width itself, so 7 came with the
    // presses. The reset must not put it back to 3.
    QCOMPARE(f.canvas().penWidth(), 7);
}

// Valid UTF-8 reads as its characters, and each byte that belongs to no valid sequence becomes one
// escape of its own. The rows cover wrong lead bytes, lone continuations, overlong forms, encoded
// surrogates, values past the last code point and a sequence cut short.
void StartupTests::argumentsKeepEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // what it reads as
    QTest::newRow("plain") << QByteArray("aufgabe.bmp") << QStringLiteral("aufgabe.bmp");
    QTest::newRow("UTF-8") << QByteArray("L\xc3\xb6sung \xe2\x82\xac \xf0\x9f\x93\x8c")
                           << QStringLiteral("Lösung € \U0001F4CC");
    QTest::newRow("Latin-1") << QByteArray("L\xf6sung.pdf") << escaped("L<F6>sung.pdf");
    QTest::newRow("lone continuation") << QByteArray("\x80x\xbf") << escaped("<80>x<BF>");
    // A lenient decoder would read these two bytes as '/', and the way back would then give the
    // single byte 2F instead of C0 AF.
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << escaped("<C0><AF>");
    QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << escaped("<E0><80><AF>");
    QTest::newRow("surrogate in UTF-8") << QByteArray("\xed\xa0\x80") << escaped("<ED><A0><80>");
    QTest::newRow("beyond U+10FFFF")
        << QByteArray("\xf4\x90\x80\x80") << escaped("<F4><90><80><80>");
    // E2 82 begins a three-byte character whose last byte is missing, so both bytes are escaped
    // and the 'a' before them stays.
    QTest::newRow("cut off at the end") << QByteArray("a\xe2\x82") << escaped("a<E2><82>");
    // A character whose low surrogate is in the range of the escapes.
    QTest::newRow("U+10080") << QByteArray("\xf0\x90\x82\x80") << QStringLiteral("\U00010080");
}

void StartupTests::argumentsKeepEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(CommandLine::fromSystem(bytes), text);
    // The way back must return the exact bytes. U+10080 is the pair D800 DC80 in UTF-16; if its
    // second half were taken for an escape, a lone byte 80 would come out instead of F0 90 82 80.
    QCOMPARE(CommandLine::toSystem(CommandLine::fromSystem(bytes)), bytes);
}

// Both limits are accepted, and blanks around the number are ignored. Every refused value gives
// the factor 1 and a text quoting it. 1e308 is still finite and so fails on the range, while nan
// and inf fail as numbers.
void StartupTests::scaleFactorFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("1.5") << QByteArray("1.5") << 1.5 << QString();
    QTest::newRow("half") << QByteArray("0.5") << 0.5 << QString();
    QTest::newRow("eight") << QByteArray(" 8 ") << 8.0 << QString();
    QTest::newRow("zero") << QByteArray("0") << 1.0
                          << QStringLiteral("QT_SCALE_FACTOR=0 is outside 0.5 to 8");
    QTest::newRow("negative") << QByteArray("-1") << 1.0
                              << QStringLiteral("QT_SCALE_FACTOR=-1 is outside 0.5 to 8");
    QTest::newRow("too small") << QByteArray("0.4") << 1.0
                               << QStringLiteral("QT_SCALE_FACTOR=0.4 is outside 0.5 to 8");
    QTest::newRow("40") << QByteArray("40") << 1.0
                        << QStringLiteral("QT_SCALE_FACTOR=40 is outside 0.5 to 8");
    QTest::newRow("1e308") << QByteArray("1e308") << 1.0
                           << QStringLiteral("QT_SCALE_FACTOR=1e308 is outside 0.5 to 8");
    QTest::newRow("nan") << QByteArray("nan") << 1.0
                         << QStringLiteral("QT_SCALE_FACTOR=nan is no finite number");
    QTest::newRow("inf") << QByteArray("inf") << 1.0
                         << QStringLiteral("QT_SCALE_FACTOR=inf is no finite number");
    QTest::newRow("text") << QByteArray("gross") << 1.0
                          << QStringLiteral("QT_SCALE_FACTOR=gross is no finite number");
    // An empty value counts as a refused one here, with a message of its own.
    QTest::newRow("empty") << QByteArray() << 1.0
                           << QStringLiteral("QT_SCALE_FACTOR= is no finite number");
}

void StartupTests::scaleFactorFromTheEnvironment()
{
    QFETCH(QByteArray, value);
    QFETCH(double, factor);
    QFETCH(QString, refusal);
    // The value is passed in as an argument, so these rows need not touch the real environment.
    const WindowScale::EnvironmentFactor asked = WindowScale::environmentFactor(value);
    QCOMPARE(asked.factor, factor);
    QCOMPARE(asked.refusal, refusal);
}

// A usable factor stays set while Qt starts. A refused one, such as 0 or 40, is absent during that
// time and comes back afterwards exactly as it was.
void StartupTests::scaleAtStart_data()
{
    QTest::addColumn<QByteArray>("environment");   // empty: QT_SCALE_FACTOR not set
    QTest::addColumn<QByteArray>("whileStarting"); // empty: not set
    QTest::newRow("nothing asked") << QByteArray() << QByteArray();
    QTest::newRow("taken") << QByteArray("2") << QByteArray("2");
    QTest::newRow("refused: zero") << QByteArray("0") << QByteArray();
    QTest::newRow("refused: too large") << QByteArray("40") << QByteArray();
}

void StartupTests::scaleAtStart()
{
    // What Qt is given while the application object is made, and the
    // environment as it was afterwards. The stored window size is no part
    // of it: the window's content scales with the window.
    QFETCH(QByteArray, environment);
    QFETCH(QByteArray, whileStarting);
    // A stored size other than the normal one makes the row without a factor meaningful: the
    // variable must stay unset even though 150 is stored.
    WindowScale::store(150);
    if (environment.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", environment);
    // Runs on a failed comparison too, so no factor leaks into the rows and tests that follow.
    const auto restore = qScopeGuard([] { qunsetenv("QT_SCALE_FACTOR"); });
    {
        WindowScale::AtStart scale;
        // qgetenv gives an empty result for an unset variable and for an empty one alike, so
        // whether it is set is compared separately.
        QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), !whileStarting.isEmpty());
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), whileStarting);
        scale.restoreEnvironment();
    }
    QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), !environment.isEmpty());
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), environment);
}

// Each direction is decided by itself: a frame that fits is centred in the available area, and one
// that does not starts at the area's left or top edge. For the first row that is (1280 - 1116) / 2
// = 82 and (1024 - 659) / 2 = 182, with the half pixel dropped.
void StartupTests::windowPlacement_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("fits: centred")
        << QSize(1116, 659) << QRect(0, 0, 1280, 1024) << QPoint(82, 182);
    // The area's own offset is added after centring: (994 - 659) / 2 = 167, plus 30 for the panel,
    // gives 197.
    QTest::newRow("fits beside a panel")
        << QSize(1116, 659) << QRect(0, 30, 1280, 994) << QPoint(82, 197);
    QTest::newRow("640 x 480") << QSize(1116, 659) << QRect(0, 0, 640, 480) << QPoint(0, 0);
    QTest::newRow("too low only") << QSize(1116, 659) << QRect(0, 0, 1366, 600) << QPoint(125, 0);
    // Only the width is too large, so x is 0 while y is still centred: (768 - 659) / 2 = 54.
    QTest::newRow("too narrow only") << QSize(1116, 659) << QRect(0, 0, 1024, 768) << QPoint(0, 54);
    // Neither direction fits, and the result is the corner of that screen's area, not the origin
    // of the desktop.
    QTest::newRow("second screen, small")
        << QSize(1116, 659) << QRect(1920, 24, 800, 576) << QPoint(1920, 24);
}

void StartupTests::windowPlacement()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    const QPoint placed = WindowScale::placement(frame, available);
    QCOMPARE(placed, expected);
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it; without that the test would not link.
PINNWERK_TEST_MAIN(StartupTests)
#include "test_startup.moc"
