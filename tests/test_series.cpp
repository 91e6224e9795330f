// SPDX-License-Identifier: GPL-3.0-or-later
// Series of own tasks: a folder's tasks in the order of their names, worked
// through with "nächste Aufgabe" and "vorige Aufgabe", and the worksheet
// that shows their boards and texts in the protocol sheet's cells.
#include "support/program.h"

#include "model/board/pin_grid.h"
#include "model/image/bitmap_file.h"
#include "model/sheet/protocol_sheet.h"
#include "model/tasks/own_task_file.h"
#include "model/tasks/task_series.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// How many pixels of a rectangle of the picture have the colour, near enough.
int pixelsNear(const QImage& image, const QRect& area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 &&
                std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}

QRect pixels(const QRectF& mm, double perMm)
{
    return QRectF(mm.topLeft() * perMm, mm.size() * perMm).toAlignedRect().adjusted(1, 1, -1, -1);
}

struct Session : OwnTaskSession {
    void showOwnTasks()
    {
        p.clickWith(p.f().Button18);
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }
    // A teacher's task: a red band and a text, saved as the task's figure.
    void saveTask(const QString& path, std::initializer_list<QPoint> pins, const QString& text)
    {
        p.clickWith(p.f().Button3); // "löschen"
        p.clickWith(p.f().Button2); // red
        for (const QPoint& at : pins)
            p.pressBoard(at.x(), at.y());
        p.f().RichEdit1->setPlainText(text);
        showOwnTasks();
        if (!w().CheckBox1->isChecked())
            w().CheckBox1->click();
        p.dialogs.saveNames.push_back(path);
        p.clickWith(w().Button1);
    }
    QString seriesFolder()
    {
        const QString folder = dir.filePath(QString::fromUtf8("Brüche"));
        QDir().mkpath(folder);
        return folder;
    }
    // Three tasks, named so that only numbers read as numbers give their order.
    QStringList makeSeries()
    {
        const QString folder = seriesFolder();
        const QStringList files{folder + QString::fromUtf8("/1 Hälfte.bmp"),
                                folder + QStringLiteral("/2 Viertel.bmp"),
                                folder + QStringLiteral("/10 Achtel.bmp")};
        saveTask(files[0], {pin(0, 0), pin(4, 0), pin(4, 2), pin(0, 2), pin(0, 0)},
                 QString::fromUtf8("Spanne die Hälfte."));
        saveTask(files[1], {pin(0, 0), pin(2, 0), pin(2, 2), pin(0, 2), pin(0, 0)},
                 QStringLiteral("Spanne ein Viertel."));
        saveTask(files[2], {pin(0, 0), pin(2, 0), pin(2, 1), pin(0, 1), pin(0, 0)},
                 QStringLiteral("Spanne ein Achtel."));
        return files;
    }
};
} // namespace

class SeriesTests : public QObject {
    Q_OBJECT
private slots:
    void init() { TestStore::reset(); }
    void order_data();
    void order();
    void folderTasks();
    void workedThroughInOrder();
    void worksheetShowsTheTasks();
};

void SeriesTests::order_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("numbers as numbers") << "2 Viertel"
                                        << "10 Achtel";
    QTest::newRow("leading zeros") << "02"
                                   << "3";
    QTest::newRow("case does not count") << "achtel"
                                         << "Viertel";
    QTest::newRow("umlauts after their letters") << "Aufgabe" << QString::fromUtf8("Übung");
    QTest::newRow("shorter first") << "Aufgabe"
                                   << "Aufgabe 1";
    QTest::newRow("numbers inside the name") << "Teil 9b"
                                             << "Teil 10a";
}

void SeriesTests::order()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(TaskSeries::comesBefore(first, second));
    QVERIFY(!TaskSeries::comesBefore(second, first));
    QVERIFY(!TaskSeries::comesBefore(first, first));
}

void SeriesTests::folderTasks()
{
    QTemporaryDir dir;
    for (const char* name : {"10 c.bmp", "2 b.bmp", "1 a.BMP", "Notizen.txt", "bild.png"})
        touch(dir.filePath(QString::fromLatin1(name)));
    QDir(dir.path()).mkdir(QStringLiteral("3 Ordner.bmp"));
    const QStringList expected{dir.filePath(QStringLiteral("1 a.BMP")),
                               dir.filePath(QStringLiteral("2 b.bmp")),
                               dir.filePath(QStringLiteral("10 c.bmp"))};
    QCOMPARE(TaskSeries::tasksIn(dir.path()), expected);

    const TaskSeries::Position second = TaskSeries::positionOf(expected[1]);
    QCOMPARE(second.tasks, expected);
    QCOMPARE(second.index, 1);
    QVERIFY(second.isSeries());
    // A task alone in its folder, or a file not among them, is no series.
    QVERIFY(!TaskSeries::positionOf(dir.filePath(QStringLiteral("Notizen.txt"))).isSeries());
    QTemporaryDir alone;
    touch(alone.filePath(QStringLiteral("a.bmp")));
    QVERIFY(!TaskSeries::positionOf(alone.filePath(QStringLiteral("a.bmp"))).isSeries());
}

void SeriesTests::workedThroughInOrder()
{
    Session s;
    const QStringList files = s.makeSeries();
    QCOMPARE(s.p.messages.take(), QStringList());
    QImage saved[3];
    for (int i = 0; i < 3; ++i) {
        const auto picture = BitmapFile::open(files[i]);
        QVERIFY(picture);
        saved[i] = picture->convertToFormat(QImage::Format_RGB32);
    }

    // The pupil opens the first task; the window offers the series.
    s.p.clickWith(s.p.f().Button3);
    s.showOwnTasks();
    s.p.dialogs.openNames.push_back(files[0]);
    s.p.clickWith(s.w().Button2);
    const auto board = [&] { return s.p.f().boardPicture().convertToFormat(QImage::Format_RGB32); };
    QCOMPARE(board(), saved[0]);
    s.showOwnTasks();
    QVERIFY(s.w().NextButton->isVisible());
    QCOMPARE(s.w().SeriesLabel->text(), QStringLiteral("Aufgabe 1 von 3"));
    QVERIFY(!s.w().PreviousButton->isEnabled());
    // Below the buttons that were always there, and inside the window.
    for (QPushButton* row : {s.w().PreviousButton, s.w().WorksheetPdfButton}) {
        QVERIFY(row->geometry().top() > s.w().Button1->geometry().bottom());
        QVERIFY(s.w().rect().contains(row->geometry()));
    }

    // Forward through the series: each task with its board and its text.
    const QString texts[3] = {QString::fromUtf8("Spanne die Hälfte."),
                              QStringLiteral("Spanne ein Viertel."),
                              QStringLiteral("Spanne ein Achtel.")};
    for (int i = 1; i < 3; ++i) {
        s.p.clickWith(s.w().NextButton);
        QCOMPARE(board(), saved[i]);
        QCOMPARE(s.p.f().RichEdit1->toPlainText(), texts[i]);
        s.showOwnTasks();
        QCOMPARE(s.w().SeriesLabel->text(), QStringLiteral("Aufgabe %1 von 3").arg(i + 1));
    }
    QVERIFY(!s.w().NextButton->isEnabled());
    QVERIFY(s.w().PreviousButton->isEnabled());

    // Back one, in English.
    s.p.clickWith(s.w().Button3);
    s.p.f().checkFromCode(s.p.f().RadioButton2);
    s.p.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.p.form1.get()));
    s.showOwnTasks();
    QCOMPARE(s.w().PreviousButton->text(), QStringLiteral("previous task"));
    s.p.clickWith(s.w().PreviousButton);
    QCOMPARE(board(), saved[1]);
    QCOMPARE(s.p.f().RichEdit1->toPlainText(), texts[1]);
    s.showOwnTasks();
    QCOMPARE(s.w().SeriesLabel->text(), QStringLiteral("Task 2 of 3"));

    // A task added to the folder later joins the series in its place.
    s.saveTask(s.seriesFolder() + QStringLiteral("/3 Dreieck.bmp"),
               {pin(0, 0), pin(1, 0), pin(1, 1), pin(0, 0)}, QStringLiteral("Dreieck"));
    s.showOwnTasks();
    QCOMPARE(s.w().SeriesLabel->text(), QStringLiteral("Task 3 of 4"));
    s.p.clickWith(s.w().NextButton);
    QCOMPARE(board(), saved[2]);

    // The worksheet printed and saved as a PDF file.
    s.showOwnTasks();
    s.p.clickWith(s.w().PrintWorksheetButton);
    QCOMPARE(s.p.printer.jobs, 1);
    const QString pdf = s.dir.filePath(QStringLiteral("Arbeitsblatt.pdf"));
    s.showOwnTasks();
    s.p.dialogs.saveNames.push_back(pdf);
    s.p.clickWith(s.w().WorksheetPdfButton);
    QCOMPARE(s.p.messages.take(), QStringList());
    QCOMPARE(s.p.dialogs.saveDialogs.last().fileName, QStringLiteral("Worksheet.pdf"));
    QFile written(pdf);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(written.read(5) == "%PDF-");

    // A printer that fails offers the worksheet as a PDF file instead.
    s.p.printer.fail = PrintError::Cause::NotReady;
    s.p.messages.answers.push_back(true);
    const QString instead = s.dir.filePath(QStringLiteral("statt.pdf"));
    s.p.dialogs.saveNames.push_back(instead);
    s.showOwnTasks();
    s.p.clickWith(s.w().PrintWorksheetButton);
    QCOMPARE(s.p.messages.take().size(), 1);
    QVERIFY(QFile::exists(instead));
    QFile a(pdf), b(instead);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.size() > 0, true);
    // Both carry the four tasks' boards: far more than the empty sheet.
    QVERIFY(a.size() > ProtocolSheet::pdf().size() + 20000);
    QVERIFY(b.size() > ProtocolSheet::pdf().size() + 20000);
}

void SeriesTests::worksheetShowsTheTasks()
{
    Session s;
    const QStringList files = s.makeSeries();
    const std::vector<ProtocolSheet::Task> cells = TaskSeries::worksheet(files);
    QCOMPARE(cells.size(), size_t(3));
    QCOMPARE(cells[1].text, QStringLiteral("Spanne ein Viertel."));

    constexpr double perMm = 8;
    const QImage sheet = ProtocolSheet::picture(perMm).convertToFormat(QImage::Format_RGB32);
    const QImage worksheet =
        ProtocolSheet::picture(perMm, QSize(), cells).convertToFormat(QImage::Format_RGB32);
    const ProtocolSheet::Layout& l = ProtocolSheet::layout();
    const QColor red(255, 0, 0);
    for (int cell = 1; cell <= 3; ++cell) {
        const QRect box = pixels(l.pictureCell(cell), perMm);
        // The task's board with its red figure, where the empty sheet has none.
        QVERIFY2(pixelsNear(worksheet, box, red) > 40, qPrintable(QString::number(cell)));
        QCOMPARE(pixelsNear(sheet, box, red), 0);
        // Its text below the board: dark pixels in the cell's lower strip.
        const QRect strip(box.left(), box.bottom() - int(8 * perMm), box.width(), int(7 * perMm));
        QVERIFY(pixelsNear(worksheet, strip, Qt::black) > 20);
    }
    // The figure of the first task is twice as high as the second's: it
    // shows in the cell as the board shows it, not as a stock picture.
    QVERIFY(pixelsNear(worksheet, pixels(l.pictureCell(1), perMm), red) >
            pixelsNear(worksheet, pixels(l.pictureCell(3), perMm), red));
    // The cells after the tasks are the sheet's empty boards, the worked
    // example gone from the first.
    const QRect fourth = pixels(l.pictureCell(4), perMm);
    QCOMPARE(worksheet.copy(fourth), sheet.copy(fourth));
    QVERIFY(worksheet.copy(pixels(l.pictureCell(1), perMm)) !=
            sheet.copy(pixels(l.pictureCell(1), perMm)));
    // The title, name line and footer stay.
    const QRect top = pixels(l.title.united(l.nameLine), perMm);
    QCOMPARE(worksheet.copy(top), sheet.copy(top));
}

PINNWERK_TEST_MAIN(SeriesTests)
#include "test_series.moc"
