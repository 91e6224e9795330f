// SPDX-License-Identifier: GPL-3.0-or-later
// Faults the program must survive: a broken per-user store, own-task folders
// in the way, unusual file names, files that vanish or turn into folders, and
// bitmap headers found by fuzzing. Each ends in an error box or the silent
// failure, with a window that still draws and no file lost.
#include "support/files.h"
#include "support/hostile_jpeg.h"
#include "support/program.h"
#include "support/stderr_capture.h"

#include "model/board/pictures.h"
#include "model/image/bitmap_file.h"
#include "model/texts/captions.h"
#include "model/texts/user_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextEdit>

#include <QElapsedTimer>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {
const QColor kPurple(163, 73, 164);

// A band from the top-left pin to its right neighbour shows in the pen's
// colour: the window still works.
bool bandDraws(Program& p)
{
    p.f().endBand();
    p.pressBoard(53, 43);
    p.pressBoard(182, 43);
    return QColor(p.boardPixel(117, 43)) == p.f().canvas().penColor();
}

// The open dialog's answer, with something done to the file after the user
// picked it and before the program reads it.
class MeddlingDialogs final : public Dialogs {
public:
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    QString openFileName(QWidget*, const FileDialogOptions&) override
    {
        if (!QFileInfo::exists(answer))
            qFatal("the dialog should offer an existing file");
        meddle(answer);
        return answer;
    }
    QString saveFileName(QWidget*, const FileDialogOptions&) override { return {}; }

    QString answer;
    std::function<void(const QString&)> meddle;
};

// Where QStandardPaths finds the documents folder on Linux: the user-dirs
// file in the (test's own) configuration folder.
void setDocumentsFolder(const QString& folder)
{
    writeFile(TestStore::configHome() + QStringLiteral("/user-dirs.dirs"),
              "XDG_DOCUMENTS_DIR=\"" + folder.toUtf8() + "\"\n");
}

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}
// Puts a folder, a FIFO, a socket or a device at the path. The device is a
// node of its own, as /dev/zero is: were the code under test to replace it
// by a plain file, the system's own would stay intact. Only root can make
// one; false where it cannot be made.
bool makeDevice(const QString& path, unsigned minor)
{
    const QByteArray name = QFile::encodeName(path);
    if (mknod(name.constData(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        return false;
    // A folder on a file system mounted "nodev" holds the node but does not open it.
    const int fd = ::open(name.constData(), O_WRONLY);
    if (fd < 0) {
        QFile::remove(path);
        return false;
    }
    ::close(fd);
    return true;
}

void makeOddFile(const QString& kind, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == QLatin1String("FIFO")) {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("socket")) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(fd);
    } else if (!makeDevice(path, 5)) {
        QSKIP("only root can make a device");
    }
}

} // namespace

class FaultsTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }

    void garbageStoreStillStarts_data();
    void garbageStoreStillStarts();
    void ownTaskFolderBlocked_data();
    void ownTaskFolderBlocked();
    void nonAsciiPathRoundTrip();
    void fileChangedAfterTheDialog_data();
    void fileChangedAfterTheDialog();
    void failedSaveLeavesTargetAlone_data();
    void failedSaveLeavesTargetAlone();
    void saveRefusesAllButRegularFiles_data();
    void saveRefusesAllButRegularFiles();
    void saveFollowsLinksToRegularFiles_data();
    void saveFollowsLinksToRegularFiles();
    void costlyPicturesAreRefused_data();
    void costlyPicturesAreRefused();
    void fileShrinkingWhileOpened();
};

void FaultsTests::garbageStoreStillStarts_data()
{
    QTest::addColumn<QByteArray>("content");
    // What stands where a store file belongs, when not a file with the content.
    QTest::addColumn<QString>("odd");
    QTest::addColumn<QString>("where"); // the application's or the organisation's file
    QTest::addColumn<bool>("english");
    // Start-up writes the language back; only a store that cannot be
    // written at all shows the store's error box.
    QTest::addColumn<bool>("startBox");

    const QString own = QStringLiteral("Velkorund/Pinnwerk.conf");
    QByteArray random(4096, '\0');
    QRandomGenerator generator(9);
    for (char& c : random)
        c = char(generator.bounded(256));
    QTest::newRow("random bytes") << random << "" << own << false << false;
    QTest::newRow("binary file") << hex("7f454c460201010000000000000000000300"
                                        "3e0001000000000000000000ffd8ffe000")
                                 << "" << own << false << false;
    QTest::newRow("broken sections")
        << QByteArray("]]]\n[[[\n=\n==x\nlng\n[General\n") << "" << own << false << false;
    // The parser reads on past a header without its bracket and past
    // zero bytes after a value: the value is still found.
    QTest::newRow("unclosed section header")
        << QByteArray("[General\nlng=2\n") << "" << own << true << false;
    QTest::newRow("zero bytes after the value")
        << QByteArray("[General]\nlng=2\0\0\0\n", 20) << "" << own << true << false;
    QTest::newRow("lng only in another section")
        << QByteArray("[Foo]\nlng=2\n") << "" << own << false << false;
    // No plain file: the store cannot be used. A FIFO blocked start-up for
    // good, a device that never ends would be read for ever, and none of
    // them may be replaced by a plain file.
    for (const char* odd : {"folder", "FIFO", "socket", "device"})
        QTest::addRow("store file is a %s", odd) << QByteArray() << odd << own << false << true;
    QTest::newRow("organisation's file is a FIFO")
        << QByteArray() << "FIFO" << QStringLiteral("Velkorund.conf") << false << true;
}

void FaultsTests::garbageStoreStillStarts()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, odd);
    QFETCH(QString, where);
    QFETCH(bool, english);
    QFETCH(bool, startBox);
    const QString writeError = QStringLiteral("Konnte Daten für 'lng' nicht setzen.");
    const QString file = TestStore::configHome() + QLatin1Char('/') + where;
    if (odd.isEmpty())
        writeFile(file, content);
    else
        makeOddFile(odd, file);
    const auto kind = [&file] {
        struct stat status {};
        return lstat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_mode & S_IFMT
                                                                        : 0;
    };
    const auto kindBefore = kind();

    Program program;
    program.start();
    PinboardPanel& f = program.f();
    QCOMPARE(program.messages.take(), startBox ? QStringList{writeError} : QStringList());
    QCOMPARE(f.RadioButton2->isChecked(), english);
    QCOMPARE(f.RadioButton1->isChecked(), !english);
    QCOMPARE(f.Button3->text(), english ? QStringLiteral("delete") : QStringLiteral("löschen"));
    QVERIFY(bandDraws(program));

    // Switching the language afterwards: stored for the next start, or,
    // where the store cannot be written, the store's error as the box.
    QRadioButton* other = english ? f.RadioButton1 : f.RadioButton2;
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(other->isChecked());
    if (!odd.isEmpty()) {
        QCOMPARE(program.messages.take(), QStringList{writeError});
        QCOMPARE(kind(), kindBefore);
        return;
    }
    QCOMPARE(program.messages.take(), QStringList());
    Program next;
    next.start();
    QCOMPARE(next.f().RadioButton2->isChecked(), !english);
    QCOMPARE(next.messages.take(), QStringList());
}

void FaultsTests::ownTaskFolderBlocked_data()
{
    QTest::addColumn<bool>("documentsBlocked");
    QTest::addColumn<bool>("saving"); // else opening
    QTest::newRow("save goes to the documents") << false << true;
    QTest::newRow("open looks in the documents") << false << false;
    QTest::newRow("both blocked, save") << true << true;
    QTest::newRow("both blocked, open") << true << false;
}

void FaultsTests::ownTaskFolderBlocked()
{
    QFETCH(bool, documentsBlocked);
    QFETCH(bool, saving);
    QTemporaryDir dir;
    const QString program = dir.path() + QStringLiteral("/programm/");
    const QString documents = dir.path() + QStringLiteral("/Dokumente");
    writeFile(program + QStringLiteral("meineAufgaben"), "kein Ordner");
    if (documentsBlocked)
        writeFile(documents + QStringLiteral("/meineAufgaben"), "auch kein Ordner");
    setDocumentsFolder(documents);
    const QString task = documents + QStringLiteral("/meineAufgaben/aufgabe.bmp");
    if (!saving && !documentsBlocked)
        writeFile(task, BitmapFile::encodeBmp24(QImage(3, 2, QImage::Format_RGB32)));

    Program p;
    p.start();
    p.form2->ProgramFolder = program;
    p.pressBoard(53, 43);
    const QImage board = p.board();
    p.f().RichEdit1->setPlainText(QStringLiteral("Aufgabe"));
    p.clickWith(p.f().Button18);
    p.dialogs.saveNames.push_back(task);
    p.dialogs.openNames.push_back(task);
    p.clickWith(saving ? p.form2->Button1 : p.form2->Button2);

    // The blocking files are never touched.
    QCOMPARE(readAll(program + QStringLiteral("meineAufgaben")), QByteArray("kein Ordner"));
    if (documentsBlocked) {
        const QStringList errors = p.messages.take();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].startsWith(QStringLiteral("E/A-Fehler")), qPrintable(errors[0]));
        QVERIFY(errors[0].contains(QStringLiteral("programm/meineAufgaben")));
        QVERIFY(errors[0].contains(QStringLiteral("Dokumente/meineAufgaben")));
        QVERIFY(p.dialogs.saveDialogs.isEmpty() && p.dialogs.openDialogs.isEmpty());
        QCOMPARE(readAll(documents + QStringLiteral("/meineAufgaben")),
                 QByteArray("auch kein Ordner"));
        // Nothing else happened: board, band, text and window as they were.
        QCOMPARE(p.board(), board);
        QCOMPARE(p.state().ClickCount, 1);
        QCOMPARE(p.f().RichEdit1->toPlainText(), QStringLiteral("Aufgabe"));
        QVERIFY(p.form2->isVisible());
    } else {
        QCOMPARE(p.messages.take(), QStringList());
        const QList<FileDialogOptions>& asked =
            saving ? p.dialogs.saveDialogs : p.dialogs.openDialogs;
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].initialDir, documents + QStringLiteral("/meineAufgaben"));
        if (saving)
            QCOMPARE(QImage(task).convertToFormat(QImage::Format_RGB32).copy(0, 0, 600, 601),
                     board);
        else
            QCOMPARE(p.board().size(), QSize(3, 2));
        QVERIFY(!p.form2->isVisible());
    }
    if (!saving && !documentsBlocked)
        p.f().ResetBoard(); // a 3 x 2 picture leaves no pin to draw on
    QVERIFY(bandDraws(p));
}

void FaultsTests::nonAsciiPathRoundTrip()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Meine Übungen");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/Übung 1 – Brüche ä.bmp");

    Program p;
    p.start();
    p.form2->ProgramFolder = dir.path() + QLatin1Char('/');
    p.pressBoard(53, 43);
    p.pressBoard(569, 559);
    const QImage drawn = p.board();
    p.clickWith(p.f().Button18);
    p.dialogs.saveNames.push_back(file);
    p.clickWith(p.form2->Button1);
    QCOMPARE(p.messages.take(), QStringList());
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             QStringList{QStringLiteral("Übung 1 – Brüche ä.bmp")});

    p.f().ResetBoard();
    QVERIFY(p.board() != drawn);
    p.clickWith(p.f().Button18);
    p.dialogs.openNames.push_back(file);
    p.clickWith(p.form2->Button2);
    QCOMPARE(p.messages.take(), QStringList());
    QCOMPARE(p.board().copy(0, 0, 600, 601), drawn);
    QVERIFY(!p.form2->isVisible());
    QVERIFY(bandDraws(p));
}

void FaultsTests::fileChangedAfterTheDialog_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("box"); // %1 is the file
    QTest::newRow("deleted") << "deleted" << QString::fromUtf8("Die Datei „%1“ ist nicht mehr da.");
    QTest::newRow("replaced by a folder")
        << "folder" << QString::fromUtf8("Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.");
}

void FaultsTests::fileChangedAfterTheDialog()
{
    QFETCH(QString, change);
    QFETCH(QString, box);
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/aufgabe.bmp");
    writeFile(file, BitmapFile::encodeBmp24(QImage(3, 2, QImage::Format_RGB32)));
    MeddlingDialogs dialogs;
    dialogs.answer = file;
    dialogs.meddle = [change](const QString& path) {
        QFile::remove(path);
        if (change == QLatin1String("folder"))
            QDir().mkpath(path);
    };

    Program p;
    p.services.dialogs = &dialogs;
    p.start();
    p.form2->ProgramFolder = dir.path() + QLatin1Char('/');
    p.f().Button1Click(); // green pen
    p.pressBoard(53, 43);
    const QImage board = p.board();
    p.f().RichEdit1->setPlainText(QStringLiteral("text"));
    p.clickWith(p.f().Button18);
    StderrCapture captured;
    p.clickWith(p.form2->Button2);
    const QStringList diagnostics = captured.lines();

    // One line for the developer, one box for the user, and nothing changed.
    QCOMPARE(diagnostics.size(), 1);
    QVERIFY2(diagnostics[0].contains(QStringLiteral("aufgabe.bmp")), qPrintable(diagnostics[0]));
    QCOMPARE(p.messages.take(), QStringList{box.arg(file)});
    QCOMPARE(p.board(), board);
    QCOMPARE(p.f().canvas().penColor(), QColor(0, 128, 0));
    QCOMPARE(p.f().SpinEdit1->value(), 7);
    QVERIFY(p.form2->isVisible());
    QCOMPARE(p.f().RichEdit1->toPlainText(), QStringLiteral("text"));
    QCOMPARE(p.state().ClickCount, 1);
    QVERIFY(bandDraws(p));
}

void FaultsTests::failedSaveLeavesTargetAlone_data()
{
    QTest::addColumn<QString>("target"); // relative to the test folder
    QTest::newRow("onto a folder") << "ordner.bmp";
    QTest::newRow("into a missing folder") << "fehlt/aufgabe.bmp";
    QTest::newRow("into a file as folder") << "datei.txt/aufgabe.bmp";
}

void FaultsTests::failedSaveLeavesTargetAlone()
{
    QFETCH(QString, target);
    QTemporaryDir dir;
    const QString base = dir.path() + QLatin1Char('/');
    // A folder with a file in it, and a plain file.
    writeFile(base + QStringLiteral("ordner.bmp/drin.txt"), "Inhalt");
    writeFile(base + QStringLiteral("datei.txt"), "Text");
    const auto listing = [&base] {
        QStringList all;
        for (const QString& name : QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            all << name;
        return all;
    };
    const QStringList before = listing();

    Program p;
    p.start();
    p.form2->ProgramFolder = base;
    p.clickWith(p.f().Button18);
    p.dialogs.saveNames.push_back(base + target);
    p.clickWith(p.form2->Button1);

    const QStringList errors = p.messages.take();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].startsWith(QStringLiteral("Die Datei '") + base + target),
             qPrintable(errors[0]));
    QVERIFY(p.form2->isVisible());
    // Nothing lost and nothing left behind but the own-task folder.
    QStringList expected = QStringList(before) << QStringLiteral("meineAufgaben");
    expected.sort();
    QCOMPARE(listing(), expected);
    QCOMPARE(readAll(base + QStringLiteral("ordner.bmp/drin.txt")), QByteArray("Inhalt"));
    QCOMPARE(readAll(base + QStringLiteral("datei.txt")), QByteArray("Text"));
    QVERIFY(!QFileInfo::exists(base + QStringLiteral("fehlt")));
    QVERIFY(bandDraws(p));
}

namespace {
// What a save meets at its path, made in a folder of its own. Links point
// into the same folder.
bool makeSpecial(const QString& kind, const QString& path)
{
    const QString folder = QFileInfo(path).path();
    const auto link = [&](const QString& to) {
        return QFile::link(QFileInfo(to).fileName(), path);
    };
    if (kind == QLatin1String("link to FIFO"))
        return mkfifo(QFile::encodeName(folder + QStringLiteral("/ziel")).constData(), 0600) == 0 &&
               link(folder + QStringLiteral("/ziel"));
    if (kind == QLatin1String("link to device"))
        return makeDevice(folder + QStringLiteral("/ziel"), 7) && link(folder + "/ziel");
    if (kind == QLatin1String("loop of links"))
        return link(folder + QStringLiteral("/zurueck")) &&
               QFile::link(QFileInfo(path).fileName(), folder + QStringLiteral("/zurueck"));
    if (kind == QLatin1String("device"))
        return makeDevice(path, 7); // as /dev/full
    makeOddFile(kind, path);
    return QFileInfo(path).exists() || QFileInfo(path).isSymLink();
}

// Everything in a folder as lstat sees it: names, kinds and inodes, so that
// a replaced node or a file left behind shows.
QStringList snapshotOf(const QString& folder)
{
    QStringList entries;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::System | QDir::Hidden)) {
        struct stat status {};
        lstat(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), &status);
        entries << QStringLiteral("%1 %2 %3")
                       .arg(name)
                       .arg(status.st_mode & S_IFMT, 0, 8)
                       .arg(quint64(status.st_ino));
    }
    return entries;
}
} // namespace

void FaultsTests::saveRefusesAllButRegularFiles_data()
{
    QTest::addColumn<QString>("path"); // own task, PNG export, PDF
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("expected"); // %1 the file
    struct Kind {
        const char* name;
        const char* german;
        const char* english;
    };
    const Kind kinds[] = {
        {"FIFO", "Das ist eine Pipe (FIFO), keine gewöhnliche Datei",
         "it is a pipe (FIFO), not a regular file"},
        {"device", "Das ist ein Gerät, keine gewöhnliche Datei",
         "it is a device, not a regular file"},
        {"socket", "Das ist ein Socket, keine gewöhnliche Datei",
         "it is a socket, not a regular file"},
        {"folder", "Das ist ein Ordner, keine Datei", "it is a folder, not a file"},
        {"loop of links", "Die symbolischen Verknüpfungen bilden eine Schleife",
         "its symbolic links form a loop"},
        {"link to FIFO", "Das ist eine Pipe (FIFO), keine gewöhnliche Datei",
         "it is a pipe (FIFO), not a regular file"},
        {"link to device", "Das ist ein Gerät, keine gewöhnliche Datei",
         "it is a device, not a regular file"},
    };
    struct Path {
        const char* name;
        bool english;
        const char* message; // %1 the file, %2 the reason
    };
    // The own-task box is German in both languages.
    const Path paths[] = {
        {"own task", false, "Die Datei '%1' kann nicht gespeichert werden: %2."},
        {"own task", true, "Die Datei '%1' kann nicht gespeichert werden: %2."},
        {"PNG export", false, "Das Bild „%1“ kann nicht gespeichert werden: %2."},
        {"PNG export", true, "The picture “%1” cannot be saved: %2."},
        {"PDF", false, "Die Datei „%1“ kann nicht gespeichert werden: %2."},
        {"PDF", true, "The file “%1” cannot be saved: %2."},
    };
    for (const Path& path : paths) {
        for (const Kind& kind : kinds) {
            const bool englishReason = path.english && QLatin1String(path.name) != "own task";
            QTest::addRow("%s, %s, %s", path.name, path.english ? "English" : "German", kind.name)
                << QString::fromUtf8(path.name) << path.english << QString::fromUtf8(kind.name)
                << QString::fromUtf8(path.message)
                       .arg(QStringLiteral("%1"),
                            QString::fromUtf8(englishReason ? kind.english : kind.german));
        }
    }
}

void FaultsTests::saveRefusesAllButRegularFiles()
{
    // Nothing in the folder is replaced or added, nothing waits for a
    // reader, and one box names the file and what it is.
    QFETCH(QString, path);
    QFETCH(bool, english);
    QFETCH(QString, kind);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("ausgabe"));
    if (!makeSpecial(kind, target))
        QSKIP("cannot make it here (a device needs root)");
    const QStringList before = snapshotOf(dir.path());

    Program p(Program::Window::WithMenu);
    p.start();
    if (english)
        p.clickWith(p.f().RadioButton2);
    p.messages.take();
    p.form2->ProgramFolder = dir.path() + QStringLiteral("/programm/");
    QDir().mkpath(p.form2->ProgramFolder);
    p.dialogs.saveNames.push_back(target);
    if (path == QLatin1String("own task")) {
        p.clickWith(p.f().Button18);
        p.clickWith(p.form2->Button1);
    } else {
        p.choose(path == QLatin1String("PDF") ? "actionSavePdf" : "actionExportPng");
    }

    QCOMPARE(p.messages.take(), QStringList{expected.arg(target)});
    QDir(dir.path() + QStringLiteral("/programm")).removeRecursively();
    QCOMPARE(snapshotOf(dir.path()), before);
    QVERIFY(bandDraws(p));
}

void FaultsTests::saveFollowsLinksToRegularFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("own task") << "own task";
    QTest::newRow("PNG export") << "PNG export";
    QTest::newRow("PDF") << "PDF";
}

void FaultsTests::saveFollowsLinksToRegularFiles()
{
    // The file the link names is replaced, with its permissions; the link
    // stays a link, and a link to a name not yet taken makes that file.
    QFETCH(QString, path);
    QTemporaryDir dir;
    const QString file = writeFile(dir.filePath(QStringLiteral("echt/datei")), "alt");
    QCOMPARE(chmod(QFile::encodeName(file).constData(), 0640), 0);
    const QString link = dir.filePath(QStringLiteral("verweis"));
    QVERIFY(QFile::link(QStringLiteral("echt/datei"), link));
    const QString dangling = dir.filePath(QStringLiteral("neu"));
    QVERIFY(QFile::link(QStringLiteral("echt/neu"), dangling));

    Program p(Program::Window::WithMenu);
    p.start();
    p.form2->ProgramFolder = dir.path() + QLatin1Char('/');
    for (const QString& target : {link, dangling}) {
        p.dialogs.saveNames.push_back(target);
        if (path == QLatin1String("own task")) {
            p.clickWith(p.f().Button18);
            p.clickWith(p.form2->Button1);
        } else {
            p.choose(path == QLatin1String("PDF") ? "actionSavePdf" : "actionExportPng");
        }
    }

    QCOMPARE(p.messages.take(), QStringList());
    const QByteArray magic = path == QLatin1String("PDF")          ? QByteArray("%PDF-")
                             : path == QLatin1String("PNG export") ? QByteArray("\x89PNG")
                                                                   : QByteArray("BM");
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(QFileInfo(dangling).isSymLink());
    QVERIFY(readAll(file).startsWith(magic));
    QVERIFY(readAll(dir.filePath(QStringLiteral("echt/neu"))).startsWith(magic));
    struct stat status {};
    QCOMPARE(stat(QFile::encodeName(file).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0640));
    QCOMPARE(QDir(dir.filePath(QStringLiteral("echt"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("datei"), QStringLiteral("neu")}));
}

void FaultsTests::costlyPicturesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason"); // empty: the picture opens
    // Found by fuzz_open_any: width 1845494361 and height 2080374783, whose
    // product times four bytes overflowed the size check.
    QTest::newRow("sides near INT_MAX")
        << "riesig.bmp"
        << hex("424d4e0100000000000836000000280000005902006effffff7b0100180000000000"
               "18010000130b303030303030004200002affff3235352030203020302032353520300a"
               "3020302000ffff00ffffffff00000000ff00000000007a00ff0000ff0000ff00ff00ff"
               "ffffff0000")
        << "too large";
    // The widest width with the most negative (top-down) height.
    QTest::newRow("widest, most negative height")
        << "riesig.bmp"
        << hex("424d46000000000000003600000028000000ffffff7f0000008001001800000000001000"
               "0000130b0000130b00000000000000000000ffffffffffffffffffffffffffffffff")
        << "too large";
    // Tiny files that announce pictures far beyond the board: each took
    // seconds and hundreds of megabytes to decode.
    QTest::newRow("JPEG of 8000 x 8000 with 1,000 scans")
        << "riesig.jpg" << HostileJpeg::emptyScans(8000, 8000, 1000) << "too large (8000 x 8000)";
    QImage blank(8000, 8000, QImage::Format_Mono);
    blank.fill(0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    blank.save(&buffer, "PNG");
    QTest::newRow("PNG of 8000 x 8000") << "riesig.png" << png << "too large (8000 x 8000)";
    // The scans limit: 100, and fewer the larger the picture.
    QTest::newRow("JPEG of the board's size with 10,000 scans")
        << "scans.jpg" << HostileJpeg::emptyScans(601, 601, 10000) << "more than 100 scans";
    QTest::newRow("JPEG of the board's size with 101 scans")
        << "scans.jpeg" << HostileJpeg::emptyScans(601, 601, 101) << "more than 100 scans";
    QTest::newRow("JPEG of the largest size with 17 scans")
        << "scans.jpg" << HostileJpeg::emptyScans(6000, 4000, 17, 1) << "more than 16 scans";
    QTest::newRow("JPEG of the board's size with 100 scans opens")
        << "scans.jpg" << HostileJpeg::emptyScans(601, 601, 100) << "";
    QTest::newRow("JPEG of the largest size with 16 scans opens")
        << "scans.jpg" << HostileJpeg::emptyScans(6000, 4000, 16, 1) << "";
}

void FaultsTests::costlyPicturesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString file = dir.path() + QLatin1Char('/') + name;
    writeFile(file, content);

    Program p;
    p.start();
    p.form2->ProgramFolder = dir.path() + QLatin1Char('/');
    p.pressBoard(53, 43);
    const QImage board = p.board();
    p.clickWith(p.f().Button18);
    p.dialogs.openNames.push_back(file);
    StderrCapture captured;
    const auto qtMessages = std::make_unique<QtMessageCapture>();
    QElapsedTimer clock;
    clock.start();
    p.clickWith(p.form2->Button2);
    const qint64 took = clock.elapsed();
    const QStringList said = qtMessages->lines();
    const QStringList diagnostics = captured.lines();

    QVERIFY2(took < 1000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    // The decoder's complaints about the missing data stay inside.
    QCOMPARE(said, QStringList());
    if (reason.isEmpty()) {
        QCOMPARE(p.messages.take(), QStringList());
        QCOMPARE(diagnostics, QStringList());
        QVERIFY(p.board().width() <= 601 && p.board().height() <= 601);
        QVERIFY(!p.form2->isVisible());
        return;
    }
    QCOMPARE(diagnostics.size(), 1);
    QVERIFY2(diagnostics[0].contains(reason), qPrintable(diagnostics[0]));
    // The learner is told in plain words.
    const QString box =
        reason.contains(QLatin1String("too large"))
            ? QString::fromUtf8("Das Bild „%1“ ist zu groß, Pinnwerk kann es nicht öffnen.")
            : QString::fromUtf8("Die Datei „%1“ ist kein Bild, das Pinnwerk öffnen kann.");
    QCOMPARE(p.messages.take(), QStringList{box.arg(file)});
    QCOMPARE(p.board(), board);
    QVERIFY(p.form2->isVisible());
    QVERIFY(bandDraws(p));
}

void FaultsTests::fileShrinkingWhileOpened()
{
    // Another program keeps cutting the task file short and writing it
    // again while it is being opened: each open either reads the whole
    // picture or refuses it, and the program never dies.
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/aufgabe.bmp");
    QImage saved(601, 601, QImage::Format_RGB32);
    saved.fill(qRgb(10, 200, 30));
    const QByteArray full = BitmapFile::encodeBmp24(saved);
    writeFile(file, full);

    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY);
    QVERIFY(fd >= 0);
    std::atomic<bool> stop{false};
    std::atomic<int> rewrites{0};
    std::thread rewriter([&] {
        while (!stop.load()) {
            if (ftruncate(fd, 100000) != 0 ||
                pwrite(fd, full.constData(), size_t(full.size()), 0) != full.size())
                break;
            ++rewrites;
        }
    });
    int opened = 0;
    int refused = 0;
    StderrCapture captured;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500 || opened == 0 || refused == 0) {
        if (const auto picture = BitmapFile::open(file)) {
            QCOMPARE(picture->size(), QSize(601, 601));
            ++opened;
        } else {
            ++refused;
        }
        if (clock.elapsed() > 20000)
            break;
    }
    stop = true;
    rewriter.join();
    ::close(fd);
    captured.lines();
    QVERIFY2(rewrites > 100, qPrintable(QString::number(rewrites)));
    QVERIFY2(opened > 0 && refused > 0,
             qPrintable(QStringLiteral("%1 opened, %2 refused").arg(opened).arg(refused)));
}

PINNWERK_TEST_MAIN(FaultsTests)
#include "test_faults.moc"
