// SPDX-License-Identifier: GPL-3.0-or-later
// Own tasks through the real windows, as a pupil and a teacher use them: a
// pupil's saved bands come back as bands that can be picked, measured and
// moved, with the task's text; a teacher's come back as the task's figure;
// a file whose bands cannot be read opens as its picture and says so.
#include "support/files.h"
#include "support/own_task_blocks.h"
#include "support/program.h"
#include "support/stderr_capture.h"

#include "model/board/pin_grid.h"
#include "model/tasks/own_task_file.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// The pen colour expected after an open. drawTask leaves the pen red, so finding this colour shows
// that the open has set the pen again.
const QColor kPurple(163, 73, 164);

// Adds to the shared session the steps that the tests here repeat: draw a task, save it, open it.
// The order within a test matters: save takes what is on the board at that moment, and open needs
// a file that an earlier save has written.
struct Session : OwnTaskSession {
    QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A triangle and a red line, and the task's text.
    void drawTask()
    {
        // The fourth press returns to the first pin and closes the band. With its corners at (0,
        // 1), (1, 0) and (2, 1) the triangle has a base of 2 and a height of 1, which the
        // measuring further down relies on.
        for (const QPoint& at : {pin(0, 1), pin(1, 0), pin(2, 1), pin(0, 1)})
            p.pressBoard(at.x(), at.y());
        p.clickWith(p.f().Button2); // red, a band of its own
        for (const QPoint& at : {pin(3, 3), pin(4, 4)})
            p.pressBoard(at.x(), at.y());
        p.f().RichEdit1->setPlainText(QStringLiteral("Wie groß ist das Dreieck? Übe!"));
    }
    // Saves through the own-tasks window that Button18 opens. A click toggles the box, so it is
    // clicked just when its state differs from the one wanted. The file name is queued before
    // Button1 is clicked because the save dialog takes its answer during that click.
    void save(const QString& path, bool teacher)
    {
        p.clickWith(p.f().Button18);
        if (w().CheckBox1->isChecked() != teacher)
            w().CheckBox1->click();
        p.dialogs.saveNames.push_back(path);
        p.clickWith(w().Button1);
    }
    // The counterpart of save: the name has to be queued before Button2 is clicked, or the dialog
    // would find no answer and count as cancelled.
    void open(const QString& path)
    {
        p.clickWith(p.f().Button18);
        p.dialogs.openNames.push_back(path);
        p.clickWith(w().Button2);
    }
};
} // namespace

class OwnTaskWindowTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row, so no test starts with
    // settings that an earlier one stored.
    void init() { TestStore::reset(); }
    void pupilsBandsComeBackAsBands();
    void teachersBandsComeBackAsTheFigure();
    void teacherBoxInBothLanguages();
    void unreadableBandsOpenThePicture_data();
    void unreadableBandsOpenThePicture();
};

// Saves with the teacher's box off, clears the board, opens the file and compares picture, bands
// and text with what was there before. Then it works on the opened bands, since equal pixels alone
// would not show that they can still be edited.
void OwnTaskWindowTests::pupilsBandsComeBackAsBands()
{
    Session s;
    s.drawTask();
    const QImage drawn = s.p.board().copy();
    // Held by value, because the document's own bands are gone once the board is cleared.
    const auto bands = s.p.f().canvas().document().bands();
    QCOMPARE(bands.size(), size_t(2));
    const QString path = s.file("pupil.bmp");
    s.save(path, false);
    QVERIFY(OwnTaskFile::readFile(path).task);

    // Clears the board first. Without this and the check after it, an open that did nothing would
    // pass the comparison with the drawn picture.
    s.p.clickWith(s.p.f().Button3); // "löschen"
    QVERIFY(s.p.board() != drawn);
    s.open(path);
    QCOMPARE(s.p.messages.take(), QStringList());
    QCOMPARE(s.p.board(), drawn);
    const auto opened = s.p.f().canvas().document().bands();
    QCOMPARE(opened.size(), bands.size());
    for (size_t i = 0; i < bands.size(); ++i) {
        QCOMPARE(opened[i].vertices, bands[i].vertices);
        QCOMPARE(opened[i].colour, bands[i].colour);
    }
    // The text comes back; pen, counter and window as after any open.
    QCOMPARE(s.p.f().RichEdit1->toPlainText(), QStringLiteral("Wie groß ist das Dreieck? Übe!"));
    QCOMPARE(s.p.f().canvas().penColor(), kPurple);
    QCOMPARE(s.p.f().canvas().penWidth(), 3);
    QCOMPARE(s.p.state().ClickCount, 0);
    QVERIFY(!s.w().isVisible());

    // A band of the opened task is picked and measured, and its corner moved.
    s.p.clickWith(s.p.f().EditBandsBox);
    // Equal steps left and down from pin (1, 0) stay on the slanted edge towards pin (0, 1), so
    // the press meets the triangle away from its corners.
    s.p.pressBoard(pin(1, 0).x() - 30, pin(1, 0).y() + 30);
    QVERIFY(s.p.f().MeasureBandButton->isEnabled());
    s.p.clickWith(s.p.f().MeasureBandButton);
    // The area is 2 · 1 / 2 = 1. The base adds 2 to the perimeter and each slanted side √2, so 2 +
    // 2 · 1.414 = 4.83, shown as 4,8.
    QCOMPARE(s.p.messages.take(),
             QStringList{
                 QString::fromUtf8("Fläche: 1 von 16 = 1/16\nUmfang: 2 + 2·√2 ≈ 4,8 Einheiten")});
    QWidget* board = s.p.f().Image1;
    QTest::mousePress(board, Qt::LeftButton, {}, pin(1, 0));
    // Built by hand so that it reports the left button as held down during the move, which is what
    // makes it a drag. The event's own button is NoButton, as for every mouse move.
    QMouseEvent move(QEvent::MouseMove, QPointF(pin(1, 2)), board->mapToGlobal(QPointF(pin(1, 2))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &move);
    QTest::mouseRelease(board, Qt::LeftButton, {}, pin(1, 2));
    // Vertices keep the order of the presses, so index 1 is the corner that was at pin (1, 0). The
    // next check compares a fresh rendering of the document with the board on show, so a trace
    // left by the drag would be noticed.
    QCOMPARE(s.p.f().canvas().document().bands().front().vertices[1], pin(1, 2));
    QCOMPARE(s.p.f().canvas().document().render(), s.p.board());

    // The history goes back through the move to the opened task.
    QTest::keyClick(&s.p.f(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.p.board(), drawn);
}

// Same drawing as in the pupil's test, saved with the box ticked. The picture has to come back
// unchanged while the document holds no bands, so the figure can be neither picked nor measured.
void OwnTaskWindowTests::teachersBandsComeBackAsTheFigure()
{
    Session s;
    s.drawTask();
    const QImage drawn = s.p.board().copy();
    const QString path = s.file("teacher.bmp");
    s.save(path, true);
    const OwnTaskFile::Reading reading = OwnTaskFile::readFile(path);
    QVERIFY(reading.task);
    QCOMPARE(reading.task->role, OwnTaskFile::Role::TeachersFigure);

    s.p.clickWith(s.p.f().Button3);
    s.open(path);
    QCOMPARE(s.p.board(), drawn);
    // Nothing to pick: the bands are the task's figure.
    QVERIFY(s.p.f().canvas().document().bands().empty());
    // Turns band editing on and presses the very spot that picks the triangle in the pupil's test.
    // The second click on the box below turns editing off again, so that the presses after it
    // draw.
    s.p.clickWith(s.p.f().EditBandsBox);
    s.p.pressBoard(pin(1, 0).x() - 30, pin(1, 0).y() + 30);
    QVERIFY(!s.p.f().MeasureBandButton->isEnabled());
    // The pupil's band drawn on it is a band.
    s.p.clickWith(s.p.f().EditBandsBox);
    for (const QPoint& at : {pin(2, 2), pin(3, 2), pin(3, 3), pin(2, 2)})
        s.p.pressBoard(at.x(), at.y());
    QCOMPARE(s.p.f().canvas().document().bands().size(), size_t(1));
}

// Reads the box's texts in German, closes the window, switches to English and opens it again. The
// waits matter: the texts are read after the window has become active, and the main window has to
// be active in between for a new activation to happen.
void OwnTaskWindowTests::teacherBoxInBothLanguages()
{
    Session s;
    s.p.clickWith(s.p.f().Button18);
    QVERIFY(QTest::qWaitForWindowActive(&s.w()));
    QCOMPARE(s.w().CheckBox1->text(), QStringLiteral("Lehrer"));
    QVERIFY(s.w().CheckBox1->toolTip().contains(QString::fromUtf8("Figur der Aufgabe")));
    QVERIFY(!s.w().CheckBox1->isChecked());
    s.p.clickWith(s.w().Button3);
    s.p.f().checkFromCode(s.p.f().RadioButton2);
    s.p.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.p.form1.get()));
    s.p.clickWith(s.p.f().Button18);
    QVERIFY(QTest::qWaitForWindowActive(&s.w()));
    QCOMPARE(s.w().CheckBox1->text(), QStringLiteral("teacher"));
    QVERIFY(s.w().CheckBox1->toolTip().contains(QStringLiteral("the task's figure")));
    // Beside the buttons, not over them.
    for (QPushButton* button : {s.w().Button1, s.w().Button3, s.w().Button2})
        QVERIFY(!s.w().CheckBox1->geometry().intersects(button->geometry()));
}

// One row for each pairing of language and kind of damage. %1 stays open in the messages because
// the path is known only once the test has its folder.
void OwnTaskWindowTests::unreadableBandsOpenThePicture_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("laterVersion");
    QTest::addColumn<QString>("message");
    QTest::newRow("damaged, German")
        << false << false
        << QString::fromUtf8("Die Bänder in „%1“ konnten nicht gelesen werden. Das Bild ist da, "
                             "aber seine Bänder lassen sich nicht mehr bewegen.");
    QTest::newRow("damaged, English")
        << true << false
        << QString::fromUtf8("The bands in “%1” could not be read. The picture is there, but its "
                             "bands cannot be moved any more.");
    QTest::newRow("later version, German")
        << false << true
        << QString::fromUtf8("„%1“ ist mit einem neueren Pinnwerk gespeichert. Das Bild ist da, "
                             "aber seine Bänder kann dieses Pinnwerk nicht lesen.");
    QTest::newRow("later version, English")
        << true << true
        << QString::fromUtf8("“%1” was saved by a newer Pinnwerk. The picture is there, but this "
                             "Pinnwerk cannot read its bands.");
}

// Saves a good task, changes bytes behind the picture and opens the file again. The pixels stay
// whole, so the picture can still be shown; the user gets one message and stderr one line.
void OwnTaskWindowTests::unreadableBandsOpenThePicture()
{
    QFETCH(bool, english);
    QFETCH(bool, laterVersion);
    QFETCH(QString, message);

    Session s;
    s.drawTask();
    const QImage drawn = s.p.board().copy();
    const QString path = s.file("task.bmp");
    s.save(path, false);
    QByteArray bytes = readAll(path);
    const auto header = BmpCodec::parse(bytes.constData(), std::size_t(bytes.size()));
    // The task's block starts where the pixel array ends, after 601 rows. At 24 bits a row of 601
    // pixels takes 1804 bytes; with pixels from byte 54 the block begins at 54 + 1804 · 601 =
    // 1084258.
    const qsizetype block = qsizetype(header->pixelOffset) +
                            qsizetype(BmpCodec::rowBytes(header->width, header->bpp)) * 601;
    // Flipping the lowest bit changes the byte whatever its value was, so the damage does not
    // depend on the task's content.
    if (laterVersion)
        OwnTaskBlocks::set16(bytes, block + 8, 2);
    else
        bytes[block + 40] = char(bytes[block + 40] ^ 1);
    writeFile(path, bytes);

    s.p.clickWith(s.p.f().Button3);
    if (english)
        s.p.clickWith(s.p.f().RadioButton2);
    // Started just before the open, so that the count of one line below is about the open alone.
    StderrCapture errors;
    s.open(path);
    const QStringList lines = errors.lines();
    QCOMPARE(s.p.messages.take(), QStringList{message.arg(QDir::toNativeSeparators(path))});
    QCOMPARE(lines.size(), 1);
    // The diagnostic starts with the same English words in every row; the chosen language affects
    // the message box alone.
    QVERIFY2(lines[0].startsWith(QStringLiteral("pinnwerk: the bands in '%1' cannot be read: ")
                                     .arg(QDir::toNativeSeparators(path))),
             qPrintable(lines[0]));
    // The picture opens as any picture does: the bands are pixels of it.
    QCOMPARE(s.p.board().copy(0, 0, 600, 601), drawn);
    // The file is 601 pixels wide and the drawn board 600, which is why the comparison above cuts
    // off the last column. With no bands in the document, those pixels are all that is left of
    // them.
    QVERIFY(s.p.f().canvas().document().bands().empty());
    QCOMPARE(s.p.f().canvas().penColor(), kPurple);
    QVERIFY(s.p.f().RichEdit1->toPlainText().isEmpty());
}

// The test class is declared in this source file, so the output of moc for it has to be included
// here for its slots to be found.
PINNWERK_TEST_MAIN(OwnTaskWindowTests)
#include "test_own_task_window.moc"
