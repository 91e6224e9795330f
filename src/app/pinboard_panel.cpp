// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "app/background_image.h"
#include "app/own_tasks_window.h"
#include "model/board/pictures.h"
#include "model/sheet/protocol_sheet.h"
#include "widgets/banded_style.h"
#include "widgets/group_box.h"
#include "widgets/mirrored_places.h"
#include "widgets/results_panel.h"
#include "widgets/window_font.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QTextEdit>

PinboardPanel::PinboardPanel(const Services& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_guard(*services.messages),
      m_history([this](const BoardHistory::Moment& moment) { showMoment(moment); })
{
    setObjectName(QStringLiteral("Form1"));
    m_pixelsPerInch = logicalDpiY() > 0 ? logicalDpiY() : 96;
    {
        // Some controls lay their text out once in the application's font
        // while they are being made (the spin box's line edit does), and
        // only then in the window's. With the window font standing in as the
        // application's font meanwhile, start-up loads no other font; dialogs
        // and message boxes keep the desktop's.
        const QFont applicationFont = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(applicationFont); });
        QApplication::setFont(windowFont());
        buildControls();
    }
    wireHandlers();
    addShortcuts();
    // The board chosen last time is up before start-up takes its first
    // snapshot.
    if (const BoardKind& stored = BoardKind::stored(); !stored.isStandard()) {
        m_board.setBitmap(Pictures::boardFor(stored));
        adoptBoardKind(stored);
    }
    runGuarded([this] { FormCreate(); });
    // The history starts with the board as start-up left it; from here on,
    // whatever an event changes on the board is one step.
    m_bands.lastMoment = currentMoment();
    m_bands.historyReady = true;
    m_guard.setAfterEvent([this] { recordStep(); });
    m_guard.setLanguage([this] { return language(); });
}

PinboardPanel::~PinboardPanel() = default;

void PinboardPanel::paintEvent(QPaintEvent* event)
{
    // The window's colour is the system highlight colour. It is painted here
    // and not set in the window's palette: a palette set on the window is
    // resolved afresh for every control in it, and the style then draws each
    // button's face anew instead of reusing the face of one of the same size.
    // Beneath the board's bitmap nothing of it would show.
    QRegion region = event->region();
    if (Image1->isVisible())
        region -= Image1->coveredArea();
    QPainter painter(this);
    for (const QRect& area : region)
        painter.fillRect(area, palette().color(QPalette::Highlight));
}

void PinboardPanel::buildControls()
{
    m_board.setBitmap(Pictures::board());
    setupUi(this);
    Image1->setBoard(&m_board);
    // The board's bitmap hides the background; beside a smaller bitmap (the
    // board's is a column narrower than its place) the background shows.
    Image4->setCovered(
        [this] { return Image1->isVisible() ? QRegion(Image1->coveredArea()) : QRegion(); });
    // Beside a smaller bitmap, the window's colour and the background, as
    // they paint themselves.
    Image1->setBackdrop([this](QPainter& painter, const QRegion& region) {
        for (const QRect& area : region) {
            painter.fillRect(area, palette().color(QPalette::Highlight));
            if (Image4->isVisible()) {
                painter.setClipRect(area);
                painter.drawImage(Image4->geometry(), Pictures::background());
            }
        }
    });
    // Results shown beside the board, when chosen, instead of in boxes.
    m_results = std::make_unique<ResultsMessages>(*m_services.messages, *resultsPanel);
    m_services.messages = m_results.get();
    setMinimumSize(leastSize(false));
}

bool PinboardPanel::resultsBesideBoard() const
{
    return m_results->panelChosen();
}

void PinboardPanel::setResultsBesideBoard(bool beside)
{
    if (beside == resultsBesideBoard())
        return;
    m_results->setPanelChosen(beside);
    resultsPanel->clear();
    setMinimumSize(leastSize(beside));
    arrangeControls();
}

void PinboardPanel::arrangeControls()
{
    layOut(this, resultsBesideBoard());
    // The controls are laid out at their places for left to right; for a
    // language written from right to left each is mirrored within its parent.
    if (m_mirrored)
        mirrorControls();
}

void PinboardPanel::mirrorControls()
{
    for (QWidget* parent : {static_cast<QWidget*>(this), static_cast<QWidget*>(GroupBox1),
                            static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(GroupBox3)})
        mirrorPlaces(parent, parent->width());
}

void PinboardPanel::wireHandlers()
{
    using Handler = void (PinboardPanel::*)();
    const auto onClick = [this](QAbstractButton* control, Handler handler) {
        connect(control, &QAbstractButton::clicked, this,
                [this, handler] { runGuarded([this, handler] { (this->*handler)(); }); });
    };
    const auto onRelease = [this](PushButton* control) {
        connect(control, &PushButton::mouseUp, this,
                [this] { runGuarded([this] { Image1MouseUp(); }); });
    };
    // A radio button's handler runs only when the button becomes checked.
    const auto onChecked = [this](QRadioButton* control, Handler handler) {
        connect(control, &QRadioButton::toggled, this, [this, handler](bool checked) {
            if (checked)
                runGuarded([this, handler] { (this->*handler)(); });
        });
    };

    connect(Image1, &BoardImage::mouseDown, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                runGuarded([=] { Image1Press(button, shift, x, y); });
            });
    // While bands are edited, the board's own click and release take no
    // snapshots: the history keeps every edit.
    connect(Image1, &BoardImage::clicked, this, [this] {
        runGuarded([this] {
            if (!editingBands())
                Image1Click();
        });
    });
    connect(Image1, &BoardImage::mouseUp, this,
            [this](Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
                runGuarded([=] {
                    if (!editingBands())
                        Image1MouseUp();
                    Image1Release(button, x, y);
                });
            });
    connect(Image1, &BoardImage::mouseMove, this, [this](Qt::MouseButtons buttons, int x, int y) {
        runGuarded([=] { Image1MouseMove(buttons, x, y); });
    });
    connect(Image1, &BoardImage::cursorMoved, this,
            [this](int x, int y) { runGuarded([=] { Image1CursorMoved(x, y); }); });
    Image1->setOverlay([this](QPainter& painter) { paintBandOverlay(painter); });
    connect(EditBandsBox, &QCheckBox::toggled, this,
            [this] { runGuarded([this] { EditBandsBoxClick(); }); });
    // What these show is a result, shown beside the board when so chosen.
    const auto onResult = [this](QAbstractButton* control, Handler handler) {
        connect(control, &QAbstractButton::clicked, this, [this, handler] {
            const ResultsMessages::Result result(*m_results);
            runGuarded([this, handler] { (this->*handler)(); });
        });
    };
    onResult(MeasureBandButton, &PinboardPanel::MeasureBandClick);
    onClick(FillBandButton, &PinboardPanel::FillBandClick);
    onClick(RemoveBandButton, &PinboardPanel::RemoveBandClick);

    onClick(Button13, &PinboardPanel::Button13Click);
    onClick(Button21, &PinboardPanel::Button21Click);
    onClick(Button22, &PinboardPanel::Button22Click);
    onClick(Button1, &PinboardPanel::Button1Click);
    onClick(Button8, &PinboardPanel::Button8Click);
    onClick(Button10, &PinboardPanel::Button10Click);
    onClick(Button2, &PinboardPanel::Button2Click);
    onClick(Button4, &PinboardPanel::Button4Click);
    onClick(Button18, &PinboardPanel::Button18Click);
    onClick(Button19, &PinboardPanel::Button19Click);
    onClick(Button15, &PinboardPanel::Button15Click);
    // The field's change handler runs whenever its text changes.
    connect(SpinEdit1, &QSpinBox::textChanged, this,
            [this] { runGuarded([this] { SpinEdit1Change(); }); });
    onClick(Button16, &PinboardPanel::Button16Click);
    onRelease(Button16);
    onClick(Button3, &PinboardPanel::Button3Click);
    onClick(Button12, &PinboardPanel::Button12Click);
    onChecked(RadioButton3, &PinboardPanel::RadioButton3Click);
    onChecked(RadioButton4, &PinboardPanel::RadioButton4Click);
    onChecked(RadioButton1, &PinboardPanel::RadioButton1Click);
    onChecked(RadioButton2, &PinboardPanel::RadioButton2Click);
    onChecked(RadioButton5, &PinboardPanel::RadioButton5Click);
    onChecked(RadioButton6, &PinboardPanel::RadioButton6Click);
    for (auto [control, handler] : {std::pair{Button6, &PinboardPanel::Button6Click},
                                    std::pair{Button17, &PinboardPanel::Button17Click},
                                    std::pair{Button7, &PinboardPanel::Button7Click},
                                    std::pair{Button9, &PinboardPanel::Button9Click}}) {
        onClick(control, handler);
        onRelease(control);
    }
    onClick(Button26, &PinboardPanel::Button26Click);
    onResult(Button29, &PinboardPanel::Button29Click);
    onResult(Button25, &PinboardPanel::Button25Click);
    connect(Button14, &PushButton::mouseDown, this, [this](Qt::MouseButton button, int x, int y) {
        m_bands.holdingHighlight = true;
        runGuarded([=] { Button14MouseDown(button, x, y); });
    });
    connect(Button14, &PushButton::mouseUp, this,
            [this] { runGuarded([this] { Button14MouseUp(); }); });
    // Let go, the highlight is over: what it left on the board (released
    // elsewhere, a right button's hatch stays) is a step of its own.
    connect(Button14, &PushButton::mouseLetGo, this, [this] {
        m_bands.holdingHighlight = false;
        runGuarded([] {});
    });
    onClick(Button23, &PinboardPanel::Button23Click);
    onClick(Button24, &PinboardPanel::Button24Click);
    onClick(Button11, &PinboardPanel::Button11Click);
    onClick(Button5, &PinboardPanel::Button5Click);
    onClick(Button20, &PinboardPanel::Button20Click);
    if (auto* box = qobject_cast<TextBox*>(RichEdit1))
        connect(box, &TextBox::refused, this,
                [this](TextBox::Refusal why) { runGuarded([=] { RichEdit1Refused(why); }); });
}

void PinboardPanel::addShortcuts()
{
    // The keys a person tries first; each works its button as the keyboard
    // does, so it runs the click handler alone and takes no undo snapshot.
    // The window shows tooltips on five controls only, so the keys are told
    // in the README rather than in tooltips.
    const std::pair<QKeySequence, PushButton*> keys[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_P), Button11},
        {QKeySequence(Qt::Key_F1), Button26},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), Button5}};
    for (const auto& [sequence, button] : keys) {
        auto* shortcut = new QShortcut(sequence, this);
        PushButton* target = button;
        connect(shortcut, &QShortcut::activated, target, [target] {
            if (target->isEnabled())
                target->click();
        });
    }
    // Undo and redo walk the board's whole history; "1 X rückgängig" keeps
    // its own one step and is a step of the history itself.
    using Step = void (PinboardPanel::*)();
    const std::pair<QKeySequence, Step> steps[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_Z), &PinboardPanel::UndoStep},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &PinboardPanel::RedoStep},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), &PinboardPanel::RedoStep},
        {QKeySequence(Qt::Key_Delete), &PinboardPanel::RemoveBandClick}};
    for (const auto& [sequence, step] : steps) {
        auto* shortcut = new QShortcut(sequence, this);
        connect(shortcut, &QShortcut::activated, this,
                [this, step = step] { runGuarded([this, step] { (this->*step)(); }); });
    }
}

void PinboardPanel::runGuarded(const std::function<void()>& handler)
{
    m_guard.run(handler);
}

void PinboardPanel::clickFromCode(QAbstractButton* button)
{
    button->click();
    m_guard.rethrowPending();
}

void PinboardPanel::checkFromCode(QRadioButton* button)
{
    button->setChecked(true);
    m_guard.rethrowPending();
}

void PinboardPanel::setSpinValue(int value)
{
    SpinEdit1->setValue(value);
    m_guard.rethrowPending();
}

int PinboardPanel::pixelsPerInch() const
{
    return m_pixelsPerInch;
}

void PinboardPanel::endBand()
{
    state.ClickCount = 0;
    Image1->setCursor(Qt::ArrowCursor);
}

void PinboardPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeControls();
}

void PinboardPanel::closeEvent(QCloseEvent* event)
{
    // The program ends with its main window; the own-tasks window goes too.
    if (Form2)
        Form2->close();
    event->accept();
}
