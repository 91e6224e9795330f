// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_window.h"

#include "app/manual.h"
#include "app/menu_host.h"
#include "app/pinboard_panel_ui.h"
#include "app/window_scale.h"
#include "model/board/board_history.h"
#include "model/board/board_kind.h"
#include "model/image/safe_save.h"
#include "model/texts/catalogue.h"
#include "model/texts/menu_texts.h"
#include "widgets/dialogs.h"
#include "widgets/messages.h"
#include "widgets/services.h"
#include "widgets/window_font.h"

#include <QActionGroup>
#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>

#include <algorithm>
#include <functional>

MainWindow::MainWindow(MenuHost* host, QWidget* parent)
    : QMainWindow(parent), m_host(host), m_form(host->hostWidget())
{
    QWidget* form = m_form;
    setObjectName(QStringLiteral("MainWindow"));
    // The title and icon are the window's own; they belong on the frame.
    setWindowTitle(form->windowTitle());
    setWindowIcon(form->windowIcon());
    // The control the window starts with keeps the focus in its new frame.
    QWidget* focus = form->focusWidget();
    setCentralWidget(form);
    if (focus)
        focus->setFocus();
    m_scale = WindowScale::stored();
    // In the window's font, which start-up has loaded already: another font
    // for the menu bar alone would cost the first frame its loading.
    menuBar()->setFont(form->font());
    buildMenus();
    takeOverShortcuts();
    applyScale(m_scale);

    // The window's own handler has applied a new language by the time the
    // menus follow it. What can be done follows the history, the band
    // picked and the window's own buttons.
    m_host->watchChanges(
        this, [this] { applyMenuTexts(); }, [this] { updateStates(); });
    applyMenuTexts();
}

MainWindow::~MainWindow()
{
    // The form belongs to whoever made it.
    if (m_form && centralWidget() == m_form) {
        takeCentralWidget();
        m_form->setParent(nullptr);
    }
}

QAction* MainWindow::action(const char* name) const
{
    return m_actions.value(QByteArray(name));
}

QMenu* MainWindow::menu(const char* name) const
{
    return m_menus.value(QByteArray(name));
}

Language MainWindow::language() const
{
    // The menus follow the window's choice; while none is checked they stay
    // German, unless a language of the language menu is applied.
    const Language language = m_host->language();
    return language == Language::Neither ? Language::German : language;
}

void MainWindow::buildMenus()
{
    MenuHost* f = m_host;
    const auto addMenu = [this](const char* name) {
        QMenu* menu = menuBar()->addMenu(QString::fromLatin1(name));
        menu->setObjectName(QString::fromLatin1(name));
        m_menus.insert(QByteArray(name), menu);
        connect(menu, &QMenu::aboutToShow, this, [this] { updateStates(); });
        return menu;
    };
    // Every entry runs as an event of the window does, so an error ends it
    // in the standard error box and the board's history records the step.
    const auto addAction = [this, f](QMenu* menu, const char* name, const QList<QKeySequence>& keys,
                                     std::function<void()> handler) {
        QAction* action = menu->addAction(QString::fromLatin1(name));
        action->setObjectName(QString::fromLatin1(name));
        m_actions.insert(QByteArray(name), action);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this,
                [f, handler = std::move(handler)] { f->runGuarded(handler); });
        return action;
    };
    QMenu* file = addMenu("menuFile");
    // The own-tasks window's own "öffnen" and "speichern".
    addAction(file, "actionOpenTask", {QKeySequence::Open}, [f] { f->openOwnTask(); });
    addAction(file, "actionSaveTask", {QKeySequence::Save}, [f] { f->saveOwnTask(); });
    file->addSeparator();
    addAction(file, "actionExportPng", {}, [this] { ExportPngClick(); });
    file->addSeparator();
    addAction(file, "actionPrint", {QKeySequence(Qt::CTRL | Qt::Key_P)}, [f] { f->printSheet(); });
    addAction(file, "actionSavePdf", {}, [f] { f->saveSheetPdf(); });
    file->addSeparator();
    addAction(file, "actionQuit", {QKeySequence(Qt::CTRL | Qt::Key_Q)},
              [f] { f->clickControl(MenuHost::Control::Quit); });

    QMenu* edit = addMenu("menuEdit");
    addAction(edit, "actionUndo", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, [f] { f->UndoStep(); });
    addAction(edit, "actionRedo",
              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
              [f] { f->RedoStep(); });
    edit->addSeparator();
    QAction* editBands = addAction(edit, "actionEditBands", {}, [f] {
        // The entry shows the box's state; choosing it ticks or clears the box.
        f->clickControl(MenuHost::Control::EditBands);
    });
    editBands->setCheckable(true);
    addAction(edit, "actionFillBand", {}, [f] { f->clickControl(MenuHost::Control::FillBand); });
    addAction(edit, "actionRemoveBand", {QKeySequence(Qt::Key_Delete)},
              [f] { f->clickControl(MenuHost::Control::RemoveBand); });
    edit->addSeparator();
    // "löschen", or "löschen rückgängig" where the window shows that button
    // in its place.
    addAction(edit, "actionClear", {}, [f] { f->clickControl(MenuHost::Control::Clear); });

    // The picked band as a whole, in a submenu of its own: the menu bar
    // keeps its menus.
    edit->addSeparator();
    QMenu* band = edit->addMenu(QStringLiteral("menuBand"));
    band->setObjectName(QStringLiteral("menuBand"));
    m_menus.insert(QByteArrayLiteral("menuBand"), band);
    connect(band, &QMenu::aboutToShow, this, [this] { updateStates(); });
    using Band = MenuHost::BandAction;
    const auto bandAction = [&](const char* name, const QList<QKeySequence>& keys, Band which) {
        // A copy changes nothing on the board, yet pasting can follow.
        return addAction(band, name, keys, [this, f, which] {
            f->bandAction(which);
            updateStates();
        });
    };
    bandAction("actionCopyBand", {QKeySequence(Qt::CTRL | Qt::Key_C)}, Band::Copy);
    bandAction("actionPasteBand", {QKeySequence(Qt::CTRL | Qt::Key_V)}, Band::Paste);
    bandAction("actionDuplicateBand", {QKeySequence(Qt::CTRL | Qt::Key_D)}, Band::Duplicate);
    band->addSeparator();
    bandAction("actionTurnAnticlockwise", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
               Band::TurnAnticlockwise);
    bandAction("actionTurnClockwise", {QKeySequence(Qt::CTRL | Qt::Key_R)}, Band::TurnClockwise);
    band->addSeparator();
    // While an axis is chosen, the window shows it through the band.
    const auto mirror = [&](const char* name, const QList<QKeySequence>& keys, Band which) {
        QAction* entry = bandAction(name, keys, which);
        connect(entry, &QAction::hovered, this, [f, which] { f->showMirrorAxis(which); });
    };
    mirror("actionMirrorVertical", {QKeySequence(Qt::CTRL | Qt::Key_M)}, Band::MirrorVertical);
    mirror("actionMirrorHorizontal", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)},
           Band::MirrorHorizontal);
    mirror("actionMirrorRising", {}, Band::MirrorRising);
    mirror("actionMirrorFalling", {}, Band::MirrorFalling);
    connect(band, &QMenu::aboutToHide, this, [f] { f->showMirrorAxis(std::nullopt); });
    band->addSeparator();
    bandAction("actionMoveBandLeft", {QKeySequence(Qt::CTRL | Qt::Key_Left)}, Band::MoveLeft);
    bandAction("actionMoveBandRight", {QKeySequence(Qt::CTRL | Qt::Key_Right)}, Band::MoveRight);
    bandAction("actionMoveBandUp", {QKeySequence(Qt::CTRL | Qt::Key_Up)}, Band::MoveUp);
    bandAction("actionMoveBandDown", {QKeySequence(Qt::CTRL | Qt::Key_Down)}, Band::MoveDown);
    band->addSeparator();
    bandAction("actionPivotHere", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
               Band::PivotHere);
    bandAction("actionCompareBand", {QKeySequence(Qt::CTRL | Qt::Key_K)}, Band::CompareWith);

    QMenu* measure = addMenu("menuMeasure");
    addAction(measure, "actionArea", {}, [f] { f->clickControl(MenuHost::Control::Area); });
    addAction(measure, "actionBandMeasure", {},
              [f] { f->clickControl(MenuHost::Control::MeasureBand); });

    QMenu* view = addMenu("menuView");
    addAction(view, "actionGuideLines", {},
              [f] { f->clickControl(MenuHost::Control::GuideLines); });
    addAction(view, "actionHalfDiagonals", {},
              [f] { f->clickControl(MenuHost::Control::HalfDiagonals); });
    view->addSeparator();
    QMenu* scale = view->addMenu(QStringLiteral("menuScale"));
    scale->setObjectName(QStringLiteral("menuScale"));
    m_menus.insert(QByteArrayLiteral("menuScale"), scale);
    m_scales = new QActionGroup(this);
    m_scales->setExclusive(true);
    for (int percent : WindowScale::kChoices) {
        const QByteArray name = "actionScale" + QByteArray::number(percent);
        QAction* choice =
            addAction(scale, name.constData(), {}, [this, percent] { ScaleClick(percent); });
        choice->setCheckable(true);
        choice->setChecked(percent == m_scale);
        choice->setData(percent);
        m_scales->addAction(choice);
    }
    QAction* fullScreen = addAction(view, "actionFullScreen", {QKeySequence(Qt::Key_F11)},
                                    [this] { FullScreenClick(); });
    fullScreen->setCheckable(true);
    // Esc leaves full screen, and only then is it taken from the controls.
    m_leaveFullScreen = new QAction(this);
    m_leaveFullScreen->setObjectName(QStringLiteral("actionLeaveFullScreen"));
    m_leaveFullScreen->setShortcut(QKeySequence(Qt::Key_Escape));
    m_leaveFullScreen->setEnabled(false);
    QWidget::addAction(m_leaveFullScreen);
    connect(m_leaveFullScreen, &QAction::triggered, this, [this] {
        if (isFullScreen())
            FullScreenClick();
    });
    view->addSeparator();
    QAction* results = addAction(view, "actionResultsPanel", {}, [this] { ResultsPanelClick(); });
    results->setCheckable(true);

    // The boards, each once; the one on the board is checked.
    QMenu* boards = addMenu("menuBoard");
    m_boards = new QActionGroup(this);
    m_boards->setExclusive(true);
    for (const BoardKind* kind : BoardKind::all()) {
        const QByteArray name = "actionBoard" + kind->id().toLatin1();
        QAction* choice =
            addAction(boards, name.constData(), {}, [f, kind] { f->chooseBoard(*kind); });
        choice->setCheckable(true);
        choice->setData(kind->number());
        m_boards->addAction(choice);
    }

    // Every language in its own name; German and English are the radio
    // buttons, the others are applied beside them. A menu of "Ansicht", as
    // the window sizes are, so the menu bar keeps its menus.
    QMenu* languages = view->addMenu(QStringLiteral("menuLanguage"));
    languages->setObjectName(QStringLiteral("menuLanguage"));
    m_menus.insert(QByteArrayLiteral("menuLanguage"), languages);
    m_languages = new QActionGroup(this);
    m_languages->setExclusive(true);
    for (const Language language : menuLanguages()) {
        const QByteArray name = "actionLanguage" + languageTag(language).toLatin1();
        QAction* choice = addAction(languages, name.constData(), {},
                                    [f, language] { f->chooseLanguage(language); });
        choice->setText(nativeName(language));
        choice->setCheckable(true);
        choice->setData(int(language));
        m_languages->addAction(choice);
    }

    QMenu* help = addMenu("menuHelp");
    addAction(help, "actionHint", {QKeySequence(Qt::Key_F1)},
              [f] { f->clickControl(MenuHost::Control::Hint); });
    addAction(help, "actionManual", {}, [this] { ManualClick(); });
    help->addSeparator();
    addAction(help, "actionAbout", {}, [this] { AboutClick(); });
}

void MainWindow::takeOverShortcuts()
{
    // The window's own keys for what the menu now offers would make each
    // key ambiguous, and an ambiguous key does nothing: the menu takes them.
    QList<QKeySequence> menuKeys;
    for (const QAction* entry : std::as_const(m_actions))
        menuKeys << entry->shortcuts();
    for (QShortcut* shortcut : m_form->findChildren<QShortcut*>())
        if (menuKeys.contains(shortcut->key()))
            delete shortcut;
}

void MainWindow::applyMenuTexts()
{
    if (m_host->language() == Language::Neither)
        return; // "svenska" or "Esperanto" for a moment: English follows
    const Language language = this->language();
    for (const MenuTextRow& row : menuTextTable()) {
        const QString text = menuText(row, language);
        if (QMenu* named = menu(row.name))
            named->setTitle(text);
        else if (QAction* entry = action(row.name))
            entry->setText(text);
    }
    for (QAction* choice : m_scales->actions())
        choice->setText(
            menuText("scaleNow", language).arg(textsIn(language).number(choice->data().toInt())));
    for (QAction* choice : m_boards->actions())
        if (const BoardKind* kind = BoardKind::fromNumber(choice->data().toInt()))
            choice->setText(kind->name(language));
    if (m_manual)
        m_manual->setLanguage(language);
    updateStates();
}

void MainWindow::updateStates()
{
    MenuHost* f = m_host;
    for (QAction* choice : m_boards->actions())
        choice->setChecked(choice->data().toInt() == f->boardKind().number());
    for (QAction* choice : m_languages->actions())
        choice->setChecked(choice->data().toInt() == int(f->language()));
    action("actionUndo")->setEnabled(f->history().canUndo());
    action("actionRedo")->setEnabled(f->history().canRedo());
    // "Rückgängig: Ecke verschieben": the step's name in the menus' language.
    const Language language = this->language();
    const auto named = [language](const char* plain, const char* withName, const QString& step) {
        return step.isEmpty() ? menuText(plain, language)
                              : menuText(withName, language)
                                    .arg(menuText(step.toLatin1().constData(), language));
    };
    action("actionUndo")->setText(named("actionUndo", "undoNamed", f->history().undoName()));
    action("actionRedo")->setText(named("actionRedo", "redoNamed", f->history().redoName()));
    const bool picked = f->bandPicked();
    for (const char* name :
         {"actionFillBand", "actionRemoveBand", "actionBandMeasure", "actionCopyBand",
          "actionDuplicateBand", "actionTurnAnticlockwise", "actionTurnClockwise",
          "actionMirrorVertical", "actionMirrorHorizontal", "actionMirrorRising",
          "actionMirrorFalling", "actionMoveBandLeft", "actionMoveBandRight", "actionMoveBandUp",
          "actionMoveBandDown", "actionPivotHere", "actionCompareBand"})
        action(name)->setEnabled(picked);
    action("actionPasteBand")->setEnabled(f->canPasteBand());
    action("actionEditBands")->setChecked(f->editingBands());
    action("actionFullScreen")->setChecked(isFullScreen());
    action("actionResultsPanel")->setChecked(f->resultsBesideBoard());
    action("actionEditBands")->setEnabled(f->controlEnabled(MenuHost::Control::EditBands));
    action("actionHalfDiagonals")->setEnabled(f->controlEnabled(MenuHost::Control::HalfDiagonals));
    action("actionClear")->setText(f->controlText(MenuHost::Control::Clear));
    for (const char* name : {"actionOpenTask", "actionSaveTask"})
        action(name)->setEnabled(f->hasOwnTasks());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The window's own closing (the own-tasks window goes with it) runs as
    // it did when the window was the top-level one.
    QCloseEvent forwarded;
    QCoreApplication::sendEvent(m_form, &forwarded);
    if (!forwarded.isAccepted()) {
        event->ignore();
        return;
    }
    if (m_manual)
        m_manual->close();
    event->accept();
}

void MainWindow::ExportPngClick()
{
    const Language language = this->language();
    FileDialogOptions options;
    options.initialDir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    options.defaultExt = QStringLiteral("png");
    options.filter = QStringLiteral("PNG (*.png)");
    options.fileName = menuText("exportName", language);
    options.confirmOverwrite = true;
    const QString fileName = m_host->services().dialogs->saveFileName(m_form, options);
    if (fileName.isEmpty())
        return;
    // Written whole or not at all, and only as a regular file: a file of
    // that name stays as it was until the new picture is complete.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    const QString reason = writer.write(m_host->boardBitmap()) ? saveWhole(fileName, png, language)
                                                               : writer.errorString();
    if (reason.isEmpty())
        return;
    m_host->services().messages->error(
        menuText("exportFailed", language)
            .arg(textsIn(language).isolated(QDir::toNativeSeparators(fileName)), reason));
}

void MainWindow::ScaleClick(int percent)
{
    // The choice shows what is stored, also when storing failed.
    const auto showStored = [this] {
        const int stored = WindowScale::stored();
        for (QAction* choice : m_scales->actions())
            choice->setChecked(choice->data().toInt() == stored);
    };
    try {
        WindowScale::store(percent);
    } catch (...) {
        showStored();
        throw;
    }
    showStored();
    if (isFullScreen() || isMaximized())
        showNormal();
    applyScale(percent);
}

void MainWindow::applyScale(int percent)
{
    m_scale = percent;
    // The menu bar and its menus grow with the window; the content follows
    // the window's size.
    const QFont font = windowFont(13 * percent / 100);
    menuBar()->setFont(font);
    for (QMenu* menu : std::as_const(m_menus))
        menu->setFont(font);
    if (isFullScreen() || isMaximized())
        return;
    QSize client = PinboardPanelUi::contentSize(m_host->resultsBesideBoard()) * (percent / 100.0);
    // A window larger than its screen is fitted to it by the window manager,
    // and the content to the window.
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

void MainWindow::FullScreenClick()
{
    if (isFullScreen()) {
        if (m_wasMaximized)
            showMaximized();
        else
            showNormal();
    } else {
        m_wasMaximized = isMaximized();
        showFullScreen();
    }
    updateStates();
}

void MainWindow::ResultsPanelClick()
{
    const bool beside = !m_host->resultsBesideBoard();
    // A window of its own size grows by the panel, so the content keeps its scale.
    const double scale = PinboardPanelUi::scaleFor(m_form->size(), !beside);
    m_host->setResultsBesideBoard(beside);
    if (!isFullScreen() && !isMaximized()) {
        int grown = beside ? width() + qRound(PinboardPanelUi::kResultsShift * scale)
                           : width() - m_grownForResults;
        // Not beyond the screen it is on: there the content shrinks to fit.
        if (QScreen* shown = screen(); beside && shown)
            grown = std::min(grown, std::max(width(), shown->availableGeometry().width()));
        m_grownForResults = beside ? grown - width() : 0;
        resize(grown, height());
    } else {
        m_grownForResults = 0;
    }
    updateStates();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        m_leaveFullScreen->setEnabled(isFullScreen());
        if (action("actionFullScreen"))
            action("actionFullScreen")->setChecked(isFullScreen());
    }
}

void MainWindow::ManualClick()
{
    if (!m_manual)
        m_manual = new ManualDialog(this);
    m_manual->setLanguage(language());
    m_manual->show();
    m_manual->raise();
    m_manual->activateWindow();
}

void MainWindow::AboutClick()
{
    m_host->services().messages->message(
        menuText("about", language())
            .arg(QStringLiteral(PINNWERK_VERSION), QString::fromLatin1(qVersion())));
}
