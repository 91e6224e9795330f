#include "app/pinboard_panel.h"

#include "app/background_image.h"
#include "app/own_tasks_window.h"
#include "model/board/pictures.h"
#include "model/sheet/protocol_sheet.h"
#include "widgets/banded_style.h"
#include "widgets/focus_frame.h"
#include "widgets/group_box.h"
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

namespace {
constexpr QSize kClientSize(1116, 635);
// SpinEdit1 is anchored to all four sides: it keeps these distances.
constexpr QRect kSpinEditRect(715, 125, 62, 26);
constexpr int kSpinEditRight = 1116 - (715 + 62);
constexpr int kSpinEditBottom = 635 - (125 + 26);
const QColor kGroupBoxColour(93, 148, 205); // 13472861

QFont boldFont(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}

template <typename Control>
Control* place(Control* control, const char* name, int x, int y, int w, int h)
{
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(x, y, w, h);
    return control;
}
PushButton* button(QWidget* parent, const char* name, int x, int y, int w, int h,
                   const char* caption)
{
    return place(new PushButton(QString::fromUtf8(caption), parent), name, x, y, w, h);
}
} // namespace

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
        Image1->board().setBitmap(Pictures::boardFor(stored));
        adoptBoardKind(stored);
    }
    runGuarded([this] { FormCreate(); });
    // The history starts with the board as start-up left it; from here on,
    // whatever an event changes on the board is one step.
    m_bands.lastMoment = currentMoment();
    m_bands.historyReady = true;
    m_guard.setAfterEvent([this] { recordStep(); });
}

PinboardPanel::~PinboardPanel() = default;

void PinboardPanel::paintEvent(QPaintEvent* event)
{
    // The window's colour is the system highlight colour. It is painted here
    // and not set in the window's palette: a palette set on the window is
    // resolved afresh for every control in it, and the style then draws each
    // button's face anew instead of reusing the face of one of the same size.
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Highlight));
}

void PinboardPanel::buildControls()
{
    setWindowTitle(QStringLiteral("Velkorund digitales Pinnwerk"));
    setWindowIcon(QPixmap::fromImage(Pictures::icon()));
    resize(kClientSize);
    setFont(windowFont());

    // Created from the bottom of the stack upwards: the background, the
    // pictures, then the windowed controls.
    Image4 = place(new BackgroundImage(Pictures::background(), this), "Image4", 0, 0,
                   kClientSize.width(), kClientSize.height());
    Image1 = place(new BoardImage(this), "Image1", 8, 16, 601, 601);
    Image1->board().setBitmap(Pictures::board());
    // The board's bitmap hides the background; beside a smaller bitmap (the
    // board's is a column narrower than its place) the background shows.
    Image4->setCovered([this] {
        return Image1->isVisible() ? QRegion(Image1->board()
                                                 .bitmap()
                                                 .rect()
                                                 .intersected(Image1->rect())
                                                 .translated(Image1->pos()))
                                   : QRegion();
    });
    Image3 = place(new QLabel(this), "Image3", 956, 428, 32, 32);
    Image3->setPixmap(QPixmap::fromImage(Pictures::icon()));
    Image3->setToolTip(QStringLiteral("Klicke auf das Pinnwerk um zu Starten."));
    // The box shows the corner of the protocol sheet's page.
    auto* sheetCorner = place(new QLabel(this), "OleContainer1", 970, 442, 9, 9);
    sheetCorner->setPixmap(QPixmap::fromImage(ProtocolSheet::pageCorner(QSize(9, 9))));
    OleContainer1 = sheetCorner;

    Button13 = button(this, "Button13", 627, 8, 475, 25, "  H  O  M  E  P  A  G  E ");
    Button21 = button(this, "Button21", 768, 8, 75, 25, "Button21");
    Button22 = button(this, "Button22", 872, 8, 75, 25, "Button22");
    Button21->hide();
    Button22->hide();
    Button1 = button(this, "Button1", 627, 42, 150, 30, "grünes Gummiband");
    Button8 = button(this, "Button8", 790, 42, 150, 30, "gelbes Gummiband");
    Button10 = button(this, "Button10", 952, 42, 150, 30, "eigene Farbe");
    Button2 = button(this, "Button2", 627, 84, 150, 30, "rotes Gummiband");
    Button4 = button(this, "Button4", 790, 85, 150, 30, "blaues Gummiband");
    Button18 = button(this, "Button18", 952, 81, 150, 30, "eigene Aufgaben");
    Button19 = button(this, "Button19", 627, 125, 30, 30, "2");
    Button15 = button(this, "Button15", 672, 125, 30, 30, "7");
    for (PushButton* width : {Button19, Button15}) {
        width->setFont(boldFont(font()));
        width->setToolTip(QStringLiteral("Strichstärke"));
    }
    SpinEdit1 = place(new SpinEdit(this), "SpinEdit1", kSpinEditRect.x(), kSpinEditRect.y(),
                      kSpinEditRect.width(), kSpinEditRect.height());
    SpinEdit1->setRange(1, 9);
    SpinEdit1->setValue(7);
    SpinEdit1->setFont(boldFont(font()));
    SpinEdit1->setToolTip(QStringLiteral("Strichstärke"));
    Button16 = button(this, "Button16", 790, 122, 150, 30, "1 X rückgängig");
    Button3 = button(this, "Button3", 950, 122, 150, 30, "Löschen");
    Button12 = button(this, "Button12", 950, 122, 150, 31, "Löschen rückgängig");
    Button12->hide();

    const auto groupBox = [this](const char* name, int x, int y, int w, int h) {
        return place(new GroupBox(kGroupBoxColour, this), name, x, y, w, h);
    };
    const auto radio = [](QWidget* parent, const char* name, int x, int y, int w, int h,
                          const char* caption) {
        return place(new QRadioButton(QString::fromUtf8(caption), parent), name, x, y, w, h);
    };
    GroupBox1 = groupBox("GroupBox1", 629, 168, 212, 70);
    RadioButton3 = radio(GroupBox1, "RadioButton3", 8, 16, 73, 17, "Trimmen");
    RadioButton4 = radio(GroupBox1, "RadioButton4", 88, 16, 81, 17, "freie Linie");
    RadioButton3->setChecked(true);
    GroupBox2 = groupBox("GroupBox2", 880, 168, 212, 70);
    RadioButton1 = radio(GroupBox2, "RadioButton1", 8, 16, 73, 17, "Deutsch");
    RadioButton2 = radio(GroupBox2, "RadioButton2", 88, 16, 65, 17, "English");
    RadioButton5 = radio(GroupBox2, "RadioButton5", 8, 48, 73, 17, "svenska");
    RadioButton6 = radio(GroupBox2, "RadioButton6", 88, 48, 89, 17, "Esperanto");
    RadioButton1->setChecked(true);
    GroupBox3 = groupBox("GroupBox3", 629, 240, 212, 241);
    Button6 = button(GroupBox3, "Button6", 17, 21, 80, 30, "Aufgabe 1");
    Button17 = button(GroupBox3, "Button17", 117, 21, 80, 30, "Spiel");
    Button7 = button(GroupBox3, "Button7", 17, 63, 78, 30, "Aufgabe 2");
    Button26 = button(GroupBox3, "Button26", 117, 63, 80, 30, "Hinweis");
    Button9 = button(GroupBox3, "Button9", 17, 104, 78, 30, "Aufgabe 3");
    Button29 = button(GroupBox3, "Button29", 17, 192, 78, 30, "stimmt es?");
    Button25 = button(GroupBox3, "Button25", 117, 192, 80, 30, "wie groß?");

    Button14 = button(this, "Button14", 894, 261, 180, 30, "Gitterlinien einblenden");
    Button14->setToolTip(
        QStringLiteral("Das Gitter kann nur eine komplett geschlossene Figur hervorheben!"));
    Button23 = button(this, "Button23", 894, 302, 140, 30, "Hilfslinien");
    Button24 = button(this, "Button24", 1041, 303, 33, 30, "1/2");
    Button24->setEnabled(false);
    Button11 = button(this, "Button11", 894, 344, 180, 30, "Druck des Protokollbogens");
    Button5 = button(this, "Button5", 894, 387, 180, 30, "Ende");
    Button20 = button(this, "Button20", 880, 472, 211, 25, "Aufgabentext aufs Bild schreiben");

    RichEdit1 = place(new QTextEdit(this), "RichEdit1", 624, 504, 481, 113);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->verticalScrollBar()->setStyle(new BandedStyle(RichEdit1->verticalScrollBar()));
    RichEdit1->setPlainText(QString());
    // Tab moves on to the next control, as in any window; a task text has
    // no use for tab characters.
    RichEdit1->setTabChangesFocus(true);
    buildBandControls();

    // The window starts with the focus on its first control, as it did before
    // the board could take the focus for drawing from the keyboard.
    Button13->setFocus();

    // Buttons and radio buttons are read out by their captions; the controls
    // without one get a name of their own.
    Image1->setAccessibleName(QStringLiteral("Pinnwerk"));
    Image3->setAccessibleName(Image3->toolTip());
    Image4->setAccessibleName(QStringLiteral("Hintergrund"));
    OleContainer1->setAccessibleName(QStringLiteral("Protokollbogen"));
    SpinEdit1->setAccessibleName(SpinEdit1->toolTip());
    RichEdit1->setAccessibleName(QStringLiteral("Aufgabentext"));
    GroupBox1->setAccessibleName(QStringLiteral("Zeichenart"));
    GroupBox2->setAccessibleName(QStringLiteral("Sprache"));
    GroupBox3->setAccessibleName(QStringLiteral("Aufgaben"));

    // Last, so that it lies over every control.
    focusFrame = new FocusFrame(this);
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
    onClick(MeasureBandButton, &PinboardPanel::MeasureBandClick);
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
    onClick(Button29, &PinboardPanel::Button29Click);
    onClick(Button25, &PinboardPanel::Button25Click);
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

void PinboardPanel::buildBandControls()
{
    // In the free space of the drawing-mode box and of the task box. The box
    // is no radio button: picking bands leaves the drawing mode and the
    // board as they are.
    EditBandsBox = place(new QCheckBox(QString::fromUtf8("Bänder bearbeiten"), GroupBox1),
                         "EditBandsBox", 8, 44, 196, 19);
    MeasureBandButton = button(GroupBox3, "MeasureBandButton", 117, 104, 80, 30, "messen");
    FillBandButton = button(GroupBox3, "FillBandButton", 17, 148, 78, 30, "füllen");
    RemoveBandButton = button(GroupBox3, "RemoveBandButton", 117, 148, 80, 30, "entfernen");
    for (PushButton* control : {MeasureBandButton, FillBandButton, RemoveBandButton})
        control->setEnabled(false);
    MeasureBandButton->setToolTip(
        QString::fromUtf8("Fläche und Umfang des gewählten Bandes / area and perimeter"));
    FillBandButton->setToolTip(QString::fromUtf8("Das gewählte Band füllen / fill the band"));
    RemoveBandButton->setToolTip(
        QString::fromUtf8("Das gewählte Band entfernen (Entf) / remove the band (Del)"));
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
    const QSize size = event->size();
    Image4->setGeometry(rect());
    SpinEdit1->setGeometry(kSpinEditRect.x(), kSpinEditRect.y(),
                           std::max(0, size.width() - kSpinEditRect.x() - kSpinEditRight),
                           std::max(0, size.height() - kSpinEditRect.y() - kSpinEditBottom));
}

void PinboardPanel::closeEvent(QCloseEvent* event)
{
    // The program ends with its main window; the own-tasks window goes too.
    if (Form2)
        Form2->close();
    event->accept();
}
