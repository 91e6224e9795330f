// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar through the real windows: each entry does what its button
// does, in both languages, enabled when it can be used; the files it writes;
// the window size, full screen, the results beside the board; About and the manual.
#include "support/program.h"

#include "app/manual.h"
#include "app/window_scale.h"
#include "model/board/pin_grid.h"
#include "model/texts/user_store.h"
#include "widgets/results_panel.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {
// Column comes first, then row. The tests use 0 to 4 for both, so the board spans 4 x 4 = 16 unit
// squares, the "16" in the measured areas.
QPoint pin(int column, int row)
{
    return PinGrid::pin(column, row);
}

// A closed square band of one unit square in each direction from pin (1, 1).
void drawSquare(Program& p)
{
    // The first press only records a pin and each later one adds a line, so four sides take five
    // presses and the last returns to the start. Each side runs from 1 to 3, two units long: area
    // 2 x 2 = 4, perimeter 4 x 2 = 8. Other tests rely on these two numbers.
    for (const QPoint& at : {pin(1, 1), pin(3, 1), pin(3, 3), pin(1, 3), pin(1, 1)})
        p.pressBoard(at.x(), at.y());
}

// The literals hold umlauts, typographic quotes and ellipses as UTF-8 bytes; read as Latin-1 they
// would not match the texts on the screen.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// What a person sees of the window after an action.
struct Seen {
    QImage board;
    QString textBox;
    QStringList boxes;
    bool clearShown;
    bool windowShown;
    int taskCode;

    bool operator==(const Seen& other) const
    {
        // QImage compares size, format and pixels, so one differing dot on the board is enough to
        // make two results unequal.
        return board == other.board && textBox == other.textBox && boxes == other.boxes &&
               clearShown == other.clearShown && windowShown == other.windowShown &&
               taskCode == other.taskCode;
    }
};

Seen seen(Program& p)
{
    // isVisibleTo() asks whether the button would show if the panel did. Plain isVisible() would
    // turn false as soon as the window closes, as in the "quit" row, and hide the button's own
    // state; the window's visibility is recorded separately. The board is copied because the
    // result outlives its Program.
    return {p.board().copy(),     p.f().RichEdit1->toPlainText(),
            p.messages.take(),    p.f().Button3->isVisibleTo(&p.f()),
            p.menu().isVisible(), p.state().TaskCode};
}

// Reads the settings file through a QSettings of its own, so a test sees the text stored there and
// not a value the program holds in memory. A missing key gives an empty string.
QString storedRaw(const QString& key)
{
    return QSettings(TestStore::storeFile(), QSettings::IniFormat).value(key).toString();
}
} // namespace

// Each test builds its own Program, acts through menu entries, clicks, pin presses or keys, and
// then reads the state of the windows. File names and answers for dialogs are queued before the
// action that opens the dialog, since it runs to its end inside that one call. Qt Test runs the
// private slots in the order they are declared, and a slot ending in _data fills the table for the
// slot of the same name.
class MenuTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test and before each row of a table, so a language or window
    // size stored by one does not reach the next.
    void init() { TestStore::reset(); }

    // First, while nothing in this process has read a picture of any kind.
    void startingLoadsNoImagePlugin();
    void theClientAreaStaysAsItWas();
    void extensionButtonShowsTheStylesIcon();
    void entriesDoWhatTheirButtonsDo_data();
    void entriesDoWhatTheirButtonsDo();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void undoRedoAndTheirKeys();
    void bandEntriesFollowThePickedBand();
    void undoAndRedoNameTheirStep();
    void keysBelongToTheMenu();
    void printingWithTheDialog();
    void realModuleWithoutPrinter();
    void sheetAsPdf();
    void exportWritesTheBoardsPixels();
    void exportIntoAMissingFolderFailsCleanly();
    void ownTasksThroughTheMenu();
    void windowSizeAppliesAtOnce();
    void fullScreenWithF11AndEsc();
    void resultsBesideTheBoard();
    void aboutNamesVersionLicenceAndQt();
    void manualHasItsPagesInBothLanguages();
    void closingTheWindowClosesTheOthers();
};

// Must stay the first slot: a library once loaded stays mapped in the process, so a picture read
// by an earlier test would make this one fail.
void MenuTests::startingLoadsNoImagePlugin()
{
    // The system writes this list at the moment it is read. Opened here, it is read only after the
    // window was drawn, and so includes whatever the drawing loaded.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        QSKIP("needs /proc to see the libraries loaded");
    Program p(Program::Window::WithMenu);
    p.start();
    // Grabbing makes the whole window paint itself, menu bar included. Without this step, an icon
    // that is read late would not have been asked for yet.
    QVERIFY(!p.menu().grab().isNull());
    // The menu bar's extension button reads its icon only when drawn; read
    // at once, Qt would ask, and so load, every image plugin.
    QStringList plugins;
    // Each line of the list names one mapped file, and Qt keeps its picture plugins in a folder
    // called imageformats. The lines found are kept so that a failure prints which plugins were
    // loaded.
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/"))
            plugins << QString::fromLocal8Bit(line);
    QVERIFY2(plugins.isEmpty(), qPrintable(plugins.join(QLatin1Char('\n'))));
}

void MenuTests::theClientAreaStaysAsItWas()
{
    // The window without a menu serves as the reference. Its picture is taken before the second
    // program starts, so the two cannot influence each other's drawing.
    Program bare;
    bare.start();
    const QImage before = bare.f().grab().toImage();

    Program p(Program::Window::WithMenu);
    p.start();
    QCOMPARE(p.menu().centralWidget(), &p.f());
    QCOMPARE(p.f().size(), QSize(1116, 635));
    // The panel starts right below the menu bar: the bar adds to the window's height and takes
    // nothing from the panel's 635 pixels.
    QCOMPARE(p.f().pos(), QPoint(0, p.menu().menuBar()->height()));
    QCOMPARE(p.menu().windowTitle(), QStringLiteral("Velkorund digitales Pinnwerk"));
    // Both pictures are brought to one format first, because QImage also counts a different format
    // as a difference.
    QVERIFY(!p.menu().windowIcon().isNull());
    // Pixel for pixel what the window showed without the menu.
    QCOMPARE(p.f().grab().toImage().convertToFormat(QImage::Format_RGB32),
             before.convertToFormat(QImage::Format_RGB32));
    // The titles are compared as an ordered list, so a menu that is moved, added or missing fails
    // here as well as one that is renamed.
    QStringList menus;
    for (QAction* menu : p.menu().menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus,
             (QStringList{"&Datei", "&Bearbeiten", "&Messen", "&Ansicht", "&Brett", "&Hilfe"}));
}

void MenuTests::extensionButtonShowsTheStylesIcon()
{
    Program p(Program::Window::WithMenu);
    p.start();
    // Too narrow for its menus, the bar shows its extension button (the
    // window's content would keep it wider).
    p.f().setMinimumSize(0, 0);
    // Changes of layout wait in the event queue. Delivered now, the lowered minimum size is in
    // force before the window is made narrow; the second call then lets the bar lay itself out at
    // the new width.
    QCoreApplication::sendPostedEvents();
    p.menu().resize(120, p.menu().height());
    QCoreApplication::sendPostedEvents();
    // This object name is Qt's own for the button, so the test finds it without help from the
    // program.
    auto* extension =
        p.menu().menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(extension);
    QTRY_VERIFY(extension->isVisible());
    const QSize size = extension->iconSize();
    const QImage shown = extension->icon().pixmap(size).toImage();
    // QStyleFactory hands the new style over to the caller, so the unique_ptr must delete it.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QImage expected =
        fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(size).toImage();
    // Two null pictures would be equal. This check keeps the comparison below from passing when
    // neither side has an icon.
    QVERIFY(!expected.isNull());
    QCOMPARE(shown, expected);
}

// Each row names a menu entry, the button it stands for, and buttons to click beforehand.
// RadioButton2 switches to English, which repeats an action with the other language's texts.
void MenuTests::entriesDoWhatTheirButtonsDo_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("before"); // buttons clicked first, in both runs
    QTest::newRow("area") << "actionArea"
                          << "Button25" << QStringList{};
    QTest::newRow("area in English") << "actionArea"
                                     << "Button25" << QStringList{"RadioButton2"};
    QTest::newRow("clear") << "actionClear"
                           << "Button3" << QStringList{};
    // The same entry as in the row above, but with Button3 already clicked: the entry then has to
    // act as Button12. One entry therefore covers two buttons, depending on the state of the
    // board.
    QTest::newRow("undelete") << "actionClear"
                              << "Button12" << QStringList{"Button3"};
    QTest::newRow("guide lines") << "actionGuideLines"
                                 << "Button23" << QStringList{};
    QTest::newRow("half diagonals") << "actionHalfDiagonals"
                                    << "Button24" << QStringList{"Button23"};
    QTest::newRow("hint") << "actionHint"
                          << "Button26" << QStringList{};
    QTest::newRow("hint in English") << "actionHint"
                                     << "Button26" << QStringList{"RadioButton2"};
    QTest::newRow("quit") << "actionQuit"
                          << "Button5" << QStringList{};
}

// Runs the same preparation twice in two separate programs, once ending with the button and once
// with the menu entry, and compares what can be seen afterwards. No result is written down here,
// so a button may change what it does as long as its entry changes too.
void MenuTests::entriesDoWhatTheirButtonsDo()
{
    QFETCH(QString, entry);
    QFETCH(QString, button);
    QFETCH(QStringList, before);
    const auto run = [&](bool byMenu) {
        Program p(Program::Window::WithMenu);
        p.start();
        drawSquare(p);
        for (const QString& name : before)
            p.clickWith(p.f().findChild<QWidget*>(name));
        // Drops the messages of the preparation, so that the boxes compared are those of the one
        // action under test.
        p.messages.take();
        if (byMenu)
            p.choose(entry.toLatin1().constData());
        else
            p.clickWith(p.f().findChild<QWidget*>(button));
        // The Program ends with this call, which is why the result holds values and no pointers
        // into the windows.
        return seen(p);
    };
    const Seen byButton = run(false);
    const Seen byMenu = run(true);
    QVERIFY(byMenu == byButton);
}

// Several keys of one entry are joined with "; " in their order. An empty keys column means that
// keys are not checked, not that the entry has none; the rows for whole menus must leave it empty,
// because keys are looked up on an action.
void MenuTests::textsFollowTheLanguage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("keys");
    const auto row = [](const char* name, const char* german, const char* english,
                        const char* keys = "") {
        QTest::newRow(name) << name << text(german) << text(english) << text(keys);
    };
    row("menuFile", "&Datei", "&File");
    row("actionOpenTask", "Eigene Aufgabe &öffnen …", "&Open own task…", "Ctrl+O");
    row("actionSaveTask", "Eigene Aufgabe &speichern …", "&Save own task…", "Ctrl+S");
    row("actionExportPng", "Brett als &PNG-Bild exportieren …", "&Export board as PNG picture…");
    row("actionPrint", "Protokollbogen &drucken …", "&Print protocol sheet…", "Ctrl+P");
    row("actionSavePdf", "Protokollbogen als PD&F speichern …", "Save protocol sheet as PD&F…");
    row("actionQuit", "&Beenden", "&Quit", "Ctrl+Q");
    row("menuEdit", "&Bearbeiten", "&Edit");
    row("actionUndo", "&Rückgängig", "&Undo", "Ctrl+Z");
    row("actionRedo", "&Wiederholen", "&Redo", "Ctrl+Shift+Z; Ctrl+Y");
    row("actionEditBands", "Bänder &bearbeiten", "&Edit bands");
    row("actionFillBand", "Band &füllen", "&Fill band");
    row("actionRemoveBand", "Band &entfernen", "Re&move band", "Del");
    row("actionClear", "löschen", "delete"); // the button's own caption
    row("menuMeasure", "&Messen", "&Measure");
    row("actionArea", "&Fläche (wie groß?)", "&Area");
    row("actionBandMeasure", "&Umfang und Fläche des Bandes", "&Perimeter and area of the band");
    row("menuView", "&Ansicht", "&View");
    row("actionGuideLines", "&Hilfslinien", "&Guide lines");
    row("actionHalfDiagonals", "Halbe &Diagonalen (1/2)", "Half &diagonals (1/2)");
    row("menuScale", "&Fenstergröße", "Window &size");
    row("actionScale125", "125 %", "125%");
    row("actionFullScreen", "&Vollbild", "&Full screen", "F11");
    row("actionResultsPanel", "&Ergebnisse groß neben dem Brett",
        "&Results large beside the board");
    row("menuBoard", "&Brett", "&Board");
    row("menuHelp", "&Hilfe", "&Help");
    row("actionHint", "Hin&weis", "&Hint", "F1");
    row("actionManual", "&Anleitung", "&Manual");
    row("actionAbout", "Ü&ber Pinnwerk", "&About Pinnwerk");
}

void MenuTests::textsFollowTheLanguage()
{
    QFETCH(QString, name);
    QFETCH(QString, german);
    QFETCH(QString, english);
    QFETCH(QString, keys);
    // A name may belong to a menu or to an action, and menus are tried first. An unknown name
    // gives an empty text, which matches no row, so a misspelled name ends as a failed comparison
    // and not as a crash.
    const auto shown = [&](Program& p) {
        const QByteArray latin = name.toLatin1();
        if (QMenu* menu = p.menu().menu(latin.constData()))
            return menu->title();
        QAction* action = p.menu().action(latin.constData());
        return action ? action->text() : QString();
    };
    Program p(Program::Window::WithMenu);
    p.start();
    QCOMPARE(shown(p), german);
    if (!keys.isEmpty()) {
        QStringList sequences;
        // The action exists here: had the name been unknown, the comparison of the German text
        // would already have ended the test. PortableText keeps the key names the same on each
        // platform and in each language.
        for (const QKeySequence& key : p.menu().action(name.toLatin1().constData())->shortcuts())
            sequences << key.toString(QKeySequence::PortableText);
        QCOMPARE(sequences.join(QStringLiteral("; ")), keys);
    }
    p.clickWith(p.f().RadioButton2);
    QCOMPARE(shown(p), english);
    // "svenska" ends in English, and the menu with it.
    p.clickWith(p.f().RadioButton1);
    // Clears any queued answers, so that none left over decides a box that the next click may
    // open.
    p.messages.answers.clear();
    p.clickWith(p.f().RadioButton5);
    QCOMPARE(shown(p), english);
    p.clickWith(p.f().RadioButton1);
    QCOMPARE(shown(p), german);

    // Started in English, the menu is English from the first.
    TestStore::setRaw(QStringLiteral("lng"), QStringLiteral("2"));
    Program english2(Program::Window::WithMenu);
    english2.start();
    QCOMPARE(shown(english2), english);
}

// Follows the history index through the whole run: three presses give 3, the menu takes it to 2,
// two Ctrl+Z to 0, two Ctrl+Y to 2, and Ctrl+Shift+Z back to 3. The index is checked besides the
// picture because a step may leave the board looking the same.
void MenuTests::undoRedoAndTheirKeys()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.f().activateWindow();
    // Qt delivers shortcuts only in the active window, so the key presses below would be lost
    // without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&p.menu()));
    QAction* undo = p.menu().action("actionUndo");
    QAction* redo = p.menu().action("actionRedo");
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    const QImage empty = p.board().copy();
    p.pressBoard(pin(0, 0).x(), pin(0, 0).y());
    p.pressBoard(pin(2, 2).x(), pin(2, 2).y());
    const QImage oneLine = p.board().copy();
    p.pressBoard(pin(4, 2).x(), pin(4, 2).y());
    const QImage twoLines = p.board().copy();
    QVERIFY(undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    // The menu and each key take one step, no more (an ambiguous key would
    // do nothing). The first press is a step of its own: it records its pin.
    BoardHistory& history = p.f().history();
    QCOMPARE(history.index(), 3);
    p.choose("actionUndo");
    QCOMPARE(p.board(), oneLine);
    QCOMPARE(history.index(), 2);
    QVERIFY(redo->isEnabled());
    QTest::keyClick(&p.f(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(history.index(), 1);
    QTest::keyClick(&p.f(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(history.index(), 0);
    QCOMPARE(p.board(), empty);
    QVERIFY(!undo->isEnabled());
    // One Ctrl+Z too many: the entry is disabled at the start of the history, its key does nothing
    // and the index stays 0.
    QTest::keyClick(&p.f(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(history.index(), 0);
    QTest::keyClick(&p.f(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(history.index(), 1);
    QTest::keyClick(&p.f(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(p.board(), oneLine);
    QTest::keyClick(&p.f(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p.board(), twoLines);
    QCOMPARE(history.index(), 3);
    QVERIFY(!redo->isEnabled());
    // Undo followed by redo must cancel out, also when both come from the menu.
    p.choose("actionUndo");
    p.choose("actionRedo");
    QCOMPARE(p.board(), twoLines);
}

// The three band entries can be used only while a band is picked; selectedBand() is 0 when none
// is. The test goes from no band to a picked one and, by removing it, back to none.
void MenuTests::bandEntriesFollowThePickedBand()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.menu()));
    drawSquare(p);
    const QImage square = p.board().copy();
    QAction* editBands = p.menu().action("actionEditBands");
    for (const char* name : {"actionFillBand", "actionRemoveBand", "actionBandMeasure"})
        QVERIFY2(!p.menu().action(name)->isEnabled(), name);

    // The entry ticks the window's box, and the box's state shows in the entry.
    p.choose("actionEditBands");
    QVERIFY(p.f().EditBandsBox->isChecked());
    QVERIFY(editBands->isChecked());
    // The box is clicked directly here, to show that the entry follows the box as well as the box
    // the entry.
    p.clickWith(p.f().EditBandsBox);
    QVERIFY(!editBands->isChecked());
    p.clickWith(p.f().EditBandsBox);
    QVERIFY(editBands->isChecked());

    // Pin (2, 1) lies halfway between the corners (1, 1) and (3, 1). With band editing on, the
    // press picks the band there and does not start a new line.
    p.pressBoard(pin(2, 1).x(), pin(2, 1).y()); // on the square's top line
    QVERIFY(p.f().selectedBand() != 0);
    for (const char* name : {"actionFillBand", "actionRemoveBand", "actionBandMeasure"})
        QVERIFY2(p.menu().action(name)->isEnabled(), name);

    p.messages.take();
    p.choose("actionBandMeasure");
    // The square is 2 x 2 units: 4 of the board's 16, shortened to 1/4, and 4 x 2 = 8 units
    // around. The comparison also shows that exactly one box came up.
    QCOMPARE(p.messages.take(), QStringList{text("Fläche: 4 von 16 = 1/4\nUmfang: 8 Einheiten")});
    p.choose("actionFillBand");
    const QImage filled = p.board().copy();
    QVERIFY(filled != square);
    // Del removes the band, as "entfernen" does; nothing is picked then.
    QTest::keyClick(&p.f(), Qt::Key_Delete);
    // The picture after Del is compared with the filled one, and the undo below must bring back
    // exactly that picture: the fill belongs to the band and returns with it.
    QVERIFY(p.board() != filled);
    QCOMPARE(p.f().selectedBand(), 0);
    for (const char* name : {"actionFillBand", "actionRemoveBand", "actionBandMeasure"})
        QVERIFY2(!p.menu().action(name)->isEnabled(), name);
    // Undone, the band is back as it was filled.
    p.choose("actionUndo");
    QCOMPARE(p.board(), filled);
}

// The entries carry the name of the step they would undo or redo. Without such a step, or for a
// step without a name, they show the bare word.
void MenuTests::undoAndRedoNameTheirStep()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.menu()));
    QAction* undo = p.menu().action("actionUndo");
    QAction* redo = p.menu().action("actionRedo");
    const auto texts = [&] { return QStringList{undo->text(), redo->text()}; };
    const auto expect = [](const char* undoText, const char* redoText) {
        return QStringList{text(undoText), text(redoText)};
    };

    drawSquare(p);
    QCOMPARE(texts(), expect("&Rückgängig: Band zeichnen", "&Wiederholen"));

    // A corner dragged to another pin, with the mouse: one step of its own.
    p.choose("actionEditBands");
    QWidget* board = p.f().Image1;
    QTest::mousePress(board, Qt::LeftButton, {}, pin(3, 3));
    // The moves are built by hand to state that the left button is held down. As Qt does for
    // moves, the event's own button is NoButton and the held one stands in the list of buttons.
    // Two moves and the release still have to end as one step.
    for (const QPoint& at : {pin(3, 3) + QPoint(40, 40), pin(4, 4)}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), board->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(board, &move);
    }
    QTest::mouseRelease(board, Qt::LeftButton, {}, pin(4, 4));
    QCOMPARE(texts(), expect("&Rückgängig: Ecke verschieben", "&Wiederholen"));

    p.choose("actionFillBand");
    QCOMPARE(texts(), expect("&Rückgängig: Band füllen", "&Wiederholen"));
    // Undoing moves "Band füllen" from one entry to the other. The step made next, removing the
    // band, starts a new branch: the undone fill can no longer be redone, and the redo entry loses
    // its name.
    p.choose("actionUndo");
    QCOMPARE(texts(), expect("&Rückgängig: Ecke verschieben", "&Wiederholen: Band füllen"));
    p.choose("actionRemoveBand");
    QCOMPARE(texts(), expect("&Rückgängig: Band entfernen", "&Wiederholen"));

    // The names follow the language, also of the steps made before.
    p.clickWith(p.f().RadioButton2);
    // The step was made in German and is now named in English, so a name has to be worked out from
    // the kind of step when it is shown, not stored as text.
    QCOMPARE(texts(), expect("&Undo: Remove band", "&Redo"));
    p.choose("actionUndo");
    QCOMPARE(texts(), expect("&Undo: Move corner", "&Redo: Remove band"));

    // A step no tool made has no name: the board cleared by its button.
    p.clickWith(p.f().Button3);
    // Clearing after an undo also drops the step waiting for redo. The nameless step can still be
    // undone, which the enabled entry shows.
    QCOMPARE(texts(), expect("&Undo", "&Redo"));
    QVERIFY(undo->isEnabled());
}

// Qt runs neither handler when two active shortcuts claim the same key, so a duplicate would
// silently disable both. First the menu's keys are compared with each other, then with the
// shortcuts left in the panel.
void MenuTests::keysBelongToTheMenu()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.menu()));
    // The window's own keys for what the menu offers are gone, so no key is
    // claimed twice.
    QList<QKeySequence> menuKeys;
    // findChildren() searches all levels, and the panel is the menu window's central widget, so
    // actions inside the panel are counted too.
    for (QAction* action : p.menu().findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) {
            QVERIFY2(!menuKeys.contains(key), qPrintable(key.toString()));
            menuKeys << key;
        }
    for (QShortcut* shortcut : p.f().findChildren<QShortcut*>())
        QVERIFY2(!menuKeys.contains(shortcut->key()), qPrintable(shortcut->key().toString()));

    QTest::keyClick(&p.f(), Qt::Key_F1);
    QVERIFY(p.f().RichEdit1->toPlainText().startsWith(text("Löse die Aufgaben")));
    // Ctrl+Q comes last because it closes the window, and no further key could be tried after it.
    QTest::keyClick(&p.f(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!p.menu().isVisible());
}

// Three counters tell the ways apart: dialogs counts each time the printer is asked for,
// dialogJobs the sheets printed that way, and jobs those printed without asking. A cancelled
// dialog raises only the first, here from 1 to 2.
void MenuTests::printingWithTheDialog()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.f().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&p.menu()));
    // Ctrl+P asks for the printer first; the window's button prints at once.
    QTest::keyClick(&p.f(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(p.printer.dialogs, 1);
    QCOMPARE(p.printer.dialogJobs, 1);
    QCOMPARE(p.printer.jobs, 0);
    p.clickWith(p.f().Button11);
    QCOMPARE(p.printer.dialogs, 1);
    QCOMPARE(p.printer.jobs, 1);

    // Cancelled, nothing is printed and nothing is said.
    p.printer.dialogAnswer = false;
    p.choose("actionPrint");
    QCOMPARE(p.printer.dialogs, 2);
    QCOMPARE(p.printer.dialogJobs, 1);
    QVERIFY(p.messages.boxes.isEmpty());

    // A failure says why, as the button's does, and offers the PDF file.
    p.printer.dialogAnswer = true;
    p.printer.fail = PrintError::Cause::NotReady;
    p.clickWith(p.f().RadioButton2);
    QTemporaryDir dir;
    // Both replies are queued ahead: the answer true accepts the offer of a PDF, and the name goes
    // to the save dialog that follows.
    p.dialogs.saveNames.push_back(dir.filePath(QStringLiteral("sheet.pdf")));
    p.messages.answers.push_back(true);
    p.choose("actionPrint");
    QCOMPARE(p.messages.take(),
             QStringList{text("The protocol sheet cannot be printed: the printer “Laser” is not "
                              "ready.\n\nSave the sheet as a PDF file instead?")});
    QFile pdf(dir.filePath(QStringLiteral("sheet.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these five characters, so this tells a real document from an empty or
    // broken file without reading the rest.
    QVERIFY(pdf.read(5) == "%PDF-");
}

void MenuTests::realModuleWithoutPrinter()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is set up here: the dialog would wait for a person");
    QtSheetPrinter printer({QStringLiteral(PINNWERK_MODULE_FOLDER)});
    try {
        // There is no parent window and nothing to draw, since the call has to fail before either
        // is needed. Only PrintError is caught; reaching QFAIL means that no error was thrown at
        // all.
        printer.printWithDialog(nullptr, [](QPagedPaintDevice&) {});
        QFAIL("printed without a printer");
    } catch (const PrintError& e) {
        QCOMPARE(e.cause(), PrintError::Cause::NoPrinter);
    }
    // No printer is available at this point either, yet the cause must be the missing module: it
    // is looked for before any printer is.
    QtSheetPrinter missing({QStringLiteral("/nonexistent")});
    try {
        missing.printWithDialog(nullptr, [](QPagedPaintDevice&) {});
        QFAIL("printed without the module");
    } catch (const PrintError& e) {
        QCOMPARE(e.cause(), PrintError::Cause::ModuleMissing);
    }
}

// Covers both ends of saving: a file that can be written, with no box shown, and one whose folder
// does not exist, with a single error and no file.
void MenuTests::sheetAsPdf()
{
    Program p(Program::Window::WithMenu);
    p.start();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Protokollbogen.pdf"));
    p.dialogs.saveNames.push_back(file);
    p.choose("actionSavePdf");
    QCOMPARE(p.dialogs.saveDialogs.size(), 1);
    QCOMPARE(p.dialogs.saveDialogs[0].fileName, QStringLiteral("Protokollbogen.pdf"));
    // The dialog itself is told to ask before an existing file is replaced.
    QVERIFY(p.dialogs.saveDialogs[0].confirmOverwrite);
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QVERIFY(p.messages.boxes.isEmpty());

    // Into a folder that is not there: the box names the file.
    const QString nowhere = dir.filePath(QStringLiteral("fehlt/Protokollbogen.pdf"));
    p.dialogs.saveNames.push_back(nowhere);
    p.choose("actionSavePdf");
    QCOMPARE(p.messages.errors().size(), 1);
    QVERIFY2(
        p.messages.errors()[0].startsWith(text("Die Datei „%1“ kann nicht gespeichert werden: ")
                                              .arg(QDir::toNativeSeparators(nowhere))),
        qPrintable(p.messages.errors()[0]));
    QVERIFY(!QFile::exists(nowhere));
}

void MenuTests::exportWritesTheBoardsPixels()
{
    Program p(Program::Window::WithMenu);
    p.start();
    drawSquare(p);
    // Guide lines are switched on as well, so that the picture holds more than the band and a
    // missing layer would show in the comparison.
    p.clickWith(p.f().Button23);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("brett.png"));
    // An older file of that name is replaced.
    {
        // The inner block ends the life of the QFile and so closes it. The old bytes are then
        // surely on the disk before the export replaces them.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    p.dialogs.saveNames.push_back(file);
    p.choose("actionExportPng");
    // value(0) gives empty options if no dialog was opened, so the test fails at the comparison
    // and does not read past the list. The reference keeps that returned copy alive to the end of
    // the function.
    const FileDialogOptions& options = p.dialogs.saveDialogs.value(0);
    QCOMPARE(options.defaultExt, QStringLiteral("png"));
    QCOMPARE(options.fileName, QStringLiteral("Pinnwerk.png"));
    QVERIFY(options.confirmOverwrite);
    QVERIFY(p.messages.boxes.isEmpty());

    QImageReader reader(file, "png");
    // With detection off, only the PNG reader is tried. A file of another format under the name
    // .png then fails, where it might otherwise be read without notice.
    reader.setAutoDetectImageFormat(false);
    const QImage written = reader.read();
    QVERIFY2(!written.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(written.size(), p.board().size());
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
             p.board().convertToFormat(QImage::Format_RGB32));
    // Cancelled, nothing is written.
    p.choose("actionExportPng");
    QCOMPARE(p.dialogs.saveDialogs.size(), 2);
    QVERIFY(p.messages.boxes.isEmpty());
}

void MenuTests::exportIntoAMissingFolderFailsCleanly()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.clickWith(p.f().RadioButton2);
    p.messages.take();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("missing/brett.png"));
    p.dialogs.saveNames.push_back(file);
    const QImage before = p.board().copy();
    p.choose("actionExportPng");
    QCOMPARE(p.messages.errors().size(), 1);
    const QString error = p.messages.errors()[0];
    QVERIFY2(error.startsWith(
                 text("The picture “%1” cannot be saved: ").arg(QDir::toNativeSeparators(file))),
             qPrintable(error));
    QVERIFY(error.endsWith(QLatin1Char('.')));
    QVERIFY(!QFile::exists(file));
    // The folder has to be empty afterwards: neither the missing subfolder nor a half-written file
    // may be left behind.
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QCOMPARE(p.board(), before);
}

// Saves one board in two ways and compares the bytes, then clears the board and loads the file
// through the menu, to see that the picture makes the round trip.
void MenuTests::ownTasksThroughTheMenu()
{
    Program p(Program::Window::WithMenu);
    p.start();
    drawSquare(p);
    const QImage square = p.board().copy();
    QTemporaryDir dir;
    const QString byMenu = dir.filePath(QStringLiteral("menu.bmp"));
    const QString byWindow = dir.filePath(QStringLiteral("window.bmp"));
    p.dialogs.saveNames.push_back(byMenu);
    p.choose("actionSaveTask");
    // The own-tasks window's own "speichern" writes the same file.
    p.clickWith(p.f().Button18);
    p.dialogs.saveNames.push_back(byWindow);
    p.clickWith(p.form2->Button1);
    QFile a(byMenu), b(byWindow);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Two empty files would be equal too, so the size is checked before the contents.
    QVERIFY(a.size() > 0);
    QCOMPARE(a.readAll(), b.readAll());

    p.clickWith(p.f().Button3);
    QVERIFY(p.board() != square);
    p.dialogs.openNames.push_back(byMenu);
    p.choose("actionOpenTask");
    // Compared are the columns 0 to 599 and the rows 0 to 600. What lies to the right of them is
    // left out of the comparison.
    QCOMPARE(p.board().copy(0, 0, 600, 601), square.copy(0, 0, 600, 601));
    QCOMPARE(p.f().SpinEdit1->value(), 3); // as "öffnen" leaves it
}

void MenuTests::windowSizeAppliesAtOnce()
{
    Program p(Program::Window::WithMenu);
    p.start();
    PinboardPanel& f = p.f();
    QVERIFY(p.menu().action("actionScale100")->isChecked());
    QCOMPARE(f.size(), QSize(1116, 635));
    p.choose("actionScale150");
    // The size is checked twice, as the text in the file and as the number that WindowScale reads
    // back from it.
    QCOMPARE(storedRaw(QStringLiteral("WindowScale")), QStringLiteral("150"));
    QCOMPARE(WindowScale::stored(), 150);
    // At once, with nothing to say: the window and everything in it at 150 %.
    QVERIFY(p.messages.boxes.isEmpty());
    // 1116 x 1.5 = 1674, and 635 x 1.5 = 952.5, rounded up to 953. The board's side goes from 601
    // to 901.5 and so to 902 in the same way.
    QCOMPARE(f.size(), QSize(1674, 953));
    QCOMPARE(f.Image1->geometry(), QRect(12, 24, 902, 902));
    QCOMPARE(f.Button25->geometry(), QRect(176, 288, 120, 45));
    // Fonts are cut off and not rounded: 13 x 1.5 = 19.5 gives 19 pixels.
    QCOMPARE(f.Button1->font().pixelSize(), 19);
    QCOMPARE(p.menu().menuBar()->font().pixelSize(), 19);
    QVERIFY(p.menu().action("actionScale150")->isChecked());
    QVERIFY(!p.menu().action("actionScale100")->isChecked());
    // The language stays stored beside it.
    QCOMPARE(storedRaw(QStringLiteral("lng")), QStringLiteral("1"));

    // The next start opens at the stored size.
    Program next(Program::Window::WithMenu);
    next.start();
    QVERIFY(next.menu().action("actionScale150")->isChecked());
    QCOMPARE(next.f().size(), QSize(1674, 953));
    next.choose("actionScale100");
    QCOMPARE(next.f().size(), QSize(1116, 635));
    QCOMPARE(next.f().Image1->geometry(), QRect(8, 16, 601, 601));
    // Exactly 13 again. Worked back from the enlarged font, 19 / 1.5 = 12.67 would be cut off to
    // 12, so the sizes must come from the original values each time.
    QCOMPARE(next.f().Button1->font().pixelSize(), 13);
    QVERIFY(next.messages.boxes.isEmpty());

    // Chosen in full screen, the window leaves it for its new size.
    next.choose("actionFullScreen");
    QTRY_VERIFY(next.menu().isFullScreen());
    next.choose("actionScale125");
    QTRY_VERIFY(!next.menu().isFullScreen());
    // 1116 x 1.25 = 1395 and 635 x 1.25 = 793.75, rounded to 794. Changes to and from full screen
    // take effect with a delay, hence the waiting checks above.
    QCOMPARE(next.f().size(), QSize(1395, 794));
}

void MenuTests::fullScreenWithF11AndEsc()
{
    Program p(Program::Window::WithMenu);
    p.start();
    MainWindow& window = p.menu();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAction* entry = window.action("actionFullScreen");
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F11));
    // Esc does nothing to a window that is not full screen.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(!window.isFullScreen());
    QTest::keyClick(&window, Qt::Key_F11);
    QTRY_VERIFY(window.isFullScreen());
    QVERIFY(entry->isChecked());
    // The content fills the screen at its proportions.
    const QSize screen = window.screen()->geometry().size();
    QTRY_COMPARE(window.size(), screen);
    const double scale = p.f().Image1->scale();
    // The content keeps its shape, so one side decides the scale: a panel of 1116 x 1270 would
    // stay at 1116 / 1116 = 1, although its height alone would allow 2. The exact comparison of
    // doubles holds only while the program does the same division.
    QVERIFY(scale == p.f().width() / 1116.0 || scale == p.f().height() / 635.0);
    // The key goes to a button inside the panel, not to the window: Esc has to work wherever the
    // focus is.
    QTest::keyClick(p.f().Button1, Qt::Key_Escape);
    QTRY_VERIFY(!window.isFullScreen());
    QVERIFY(!entry->isChecked());
    QTRY_COMPARE(p.f().size(), QSize(1116, 635));
    // And back with the entry, as F11 does.
    p.choose("actionFullScreen");
    QTRY_VERIFY(window.isFullScreen());
    p.choose("actionFullScreen");
    QTRY_VERIFY(!window.isFullScreen());
}

void MenuTests::resultsBesideTheBoard()
{
    Program p(Program::Window::WithMenu);
    p.start();
    PinboardPanel& f = p.f();
    QVERIFY(!f.resultsPanel->isVisible());
    QVERIFY(!p.menu().action("actionResultsPanel")->isChecked());
    p.clickWith(f.Button6); // task 1: half of the board's area, 2.5 units
    p.messages.take();
    // A triangle with two sides of one unit: 1 x 1 / 2 = 0.5 units, the "0,5" expected below and
    // not what the task asks for.
    for (const QPoint& at : {pin(0, 0), pin(1, 0), pin(1, 1), pin(0, 0)})
        p.pressBoard(at.x(), at.y());
    p.choose("actionResultsPanel");
    QVERIFY(p.menu().action("actionResultsPanel")->isChecked());
    QVERIFY(f.resultsPanel->isVisible());
    // The window grew by the panel as far as its screen has room, and the
    // content keeps its scale where it could.
    const int room = std::max(1116, p.menu().screen()->availableGeometry().width());
    QCOMPARE(f.size(), QSize(std::min(1116 + 308, room), 635));
    if (f.width() == 1116 + 308) {
        QCOMPARE(f.Image1->geometry(), QRect(8, 16, 601, 601));
        // The button sits inside another widget, so its place is mapped to the panel first. The
        // group at x = 629 moves right by the added 308 pixels and the button keeps its 117 within
        // it: 1054 in all. The height does not change.
        QCOMPARE(f.Button25->mapTo(&f, QPoint(0, 0)), QPoint(629 + 308 + 117, 240 + 192));
    } else {
        QVERIFY(f.Image1->scale() < 1);
    }

    // "stimmt es?" measures and judges: both beside the board, no box.
    p.clickWith(f.Button29);
    QVERIFY(p.messages.boxes.isEmpty());
    QCOMPARE(f.resultsPanel->texts(),
             (QStringList{text("0,5 Einheit/en von 16 möglichen."),
                          text("Stimmt wahrscheinlich nicht! Überlege noch einmal.")}));
    QVERIFY(!f.resultsPanel->picture().isNull());
    // Each result replaces the last one.
    p.clickWith(f.Button25);
    QCOMPARE(f.resultsPanel->texts(),
             QStringList{text("Keine aktive Fläche (mehr) vorhanden! There is no area!")});
    // The panel draws its text large: far more of it is dark than of an empty one.
    const auto dark = [&] {
        const QImage shot = f.resultsPanel->grab().toImage();
        int count = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                count += qGray(shot.pixel(x, y)) < 80;
        return count;
    };
    // Has to be counted before clear(). The margin of 2000 pixels leaves out frame and background,
    // which are dark in both pictures alike.
    const int withText = dark();
    f.resultsPanel->clear();
    QVERIFY2(withText > dark() + 2000, qPrintable(QString::number(withText)));

    // "messen" on a picked band.
    drawSquare(p);
    p.clickWith(f.EditBandsBox);
    p.pressBoard(pin(2, 1).x(), pin(2, 1).y());
    p.clickWith(f.MeasureBandButton);
    QVERIFY(p.messages.boxes.isEmpty());
    // Its measurement, then what the band is.
    QCOMPARE(f.resultsPanel->texts().size(), 2);
    QVERIFY(f.resultsPanel->texts().first().contains(text("Fläche: 4 von 16 = 1/4")));
    QVERIFY(f.resultsPanel->texts().last().startsWith(text("Form: Quadrat")));

    // Other messages stay boxes.
    p.clickWith(f.RadioButton5);
    // The panel is still on, but this message is no result of a measurement and has to come up as
    // a box.
    QCOMPARE(p.messages.take().size(), 1);

    // Off again: the boxes as before, the window back to its size.
    p.choose("actionResultsPanel");
    QVERIFY(!f.resultsPanel->isVisible());
    QCOMPARE(f.size(), QSize(1116, 635));
    // The same measurement as above now ends in a box again, which shows that the text was only
    // sent elsewhere, not changed.
    p.clickWith(f.Button25);
    QCOMPARE(p.messages.take(),
             QStringList{text("Keine aktive Fläche (mehr) vorhanden! There is no area!")});
}

void MenuTests::aboutNamesVersionLicenceAndQt()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.choose("actionAbout");
    QCOMPARE(
        p.messages.take(),
        QStringList{text("Pinnwerk %1\n\nVelkorund digitales Pinnwerk: ein Nagelbrett für "
                         "Geometrie und Brüche.\n\nLizenz: GNU General Public License, "
                         "Version 3 oder später (GPL-3.0-or-later).\n\nQt-Version: %2")
                        .arg(QStringLiteral(PINNWERK_VERSION), QString::fromLatin1(qVersion()))});
    p.clickWith(p.f().RadioButton2);
    p.messages.take();
    p.choose("actionAbout");
    const QString english = p.messages.take().value(0);
    QVERIFY(
        english.startsWith(QStringLiteral("Pinnwerk " PINNWERK_VERSION "\n\nVelkorund digital")));
    QVERIFY(english.contains(QStringLiteral("Licence: GNU General Public License")));
    QVERIFY(english.endsWith(QStringLiteral("Qt version: ") + QString::fromLatin1(qVersion())));
}

void MenuTests::manualHasItsPagesInBothLanguages()
{
    Program p(Program::Window::WithMenu);
    p.start();
    // The manual is created when it is first asked for; until then the pointer is null.
    QVERIFY(!p.menu().manual());
    p.choose("actionManual");
    ManualDialog* manual = p.menu().manual();
    QVERIFY(manual);
    QVERIFY(QTest::qWaitForWindowExposed(manual));
    // Not modal, so the main window stays usable beside it. The change of language further down,
    // made while the manual is open, depends on this.
    QVERIFY(!manual->isModal());
    QCOMPARE(manual->windowTitle(), text("Pinnwerk – Anleitung"));

    const QStringList german{"Bänder spannen",    "Ziehen",     "Messen",          "Aufgaben",
                             "Bänder bearbeiten", "Rückgängig", "Eigene Aufgaben", "Drucken"};
    const QStringList english{"Stretching bands", "Dragging", "Measuring", "Tasks",
                              "Editing bands",    "Undo",     "Own tasks", "Printing"};
    const auto contents = [manual] {
        QStringList titles;
        for (int i = 0; i < manual->contents->count(); ++i)
            titles << manual->contents->item(i)->text();
        return titles;
    };
    QCOMPARE(contents(), german);

    // Page by page with "Weiter": each has its title, a text and a picture
    // of its own.
    QList<QImage> pictures;
    // Each round checks one page and then clicks on to the next. Page 0 has no way back, page 7 no
    // way forward, and the last round therefore clicks nothing.
    for (int page = 0; page < german.size(); ++page) {
        QCOMPARE(manual->page(), page);
        QCOMPARE(manual->titleLabel->text(), german[page]);
        QVERIFY(manual->textLabel->text().size() > 80);
        QCOMPARE(manual->pageLabel->text(), text("Seite %1 von 8").arg(page + 1));
        QVERIFY(!manual->picture().isNull());
        // Compared with the pictures of all pages before it, so no two pages can share one.
        QVERIFY(!pictures.contains(manual->picture()));
        pictures << manual->picture();
        QCOMPARE(manual->nextButton->isEnabled(), page < german.size() - 1);
        QCOMPARE(manual->backButton->isEnabled(), page > 0);
        if (manual->nextButton->isEnabled())
            QTest::mouseClick(manual->nextButton, Qt::LeftButton);
    }
    // The measuring page shows what the band report says of its band.
    manual->contents->setCurrentRow(2);
    QCOMPARE(manual->page(), 2);
    QVERIFY(manual->textLabel->text().contains(text("4 von 16 = 1/4")));

    // Switched to English while open, the page stays and speaks English.
    p.clickWith(p.f().RadioButton2);
    QCOMPARE(contents(), english);
    QCOMPARE(manual->page(), 2);
    QCOMPARE(manual->titleLabel->text(), QStringLiteral("Measuring"));
    QCOMPARE(manual->windowTitle(), text("Pinnwerk – Manual"));
    QCOMPARE(manual->nextButton->text(), QStringLiteral("&Next >"));
    QVERIFY(manual->picture() != pictures[2]); // its caption is English too
    QTest::mouseClick(manual->closeButton, Qt::LeftButton);
    QVERIFY(!manual->isVisible());
    p.choose("actionManual");
    // The same object as before: closing only hides the manual, and so the pointer may still be
    // used after the click on the close button.
    QCOMPARE(p.menu().manual(), manual);
    QVERIFY(manual->isVisible());
}

// Opens two further windows, closes the main one and expects all three to be gone. Closing hides
// them without deleting them, so they can still be asked for their state.
void MenuTests::closingTheWindowClosesTheOthers()
{
    Program p(Program::Window::WithMenu);
    p.start();
    p.clickWith(p.f().Button18);
    QVERIFY(p.form2->isVisible());
    p.choose("actionManual");
    // "Ende" closes the window with the menu, and the other windows go too.
    p.clickWith(p.f().Button5);
    QVERIFY(!p.menu().isVisible());
    QVERIFY(!p.form2->isVisible());
    QVERIFY(!p.menu().manual()->isVisible());
    // Shown again, the window is whole.
    p.menu().show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.menu()));
    QVERIFY(p.f().isVisible());
    QCOMPARE(p.f().size(), QSize(1116, 635));
}

// The moc file below is needed because the class with Q_OBJECT is declared in a source file and
// not in a header; without it the linker would not find the class's meta-object.
PINNWERK_TEST_MAIN(MenuTests)
#include "test_menu.moc"
