// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel_ui.h"

#include "app/background_image.h"
#include "model/board/pictures.h"
#include "model/sheet/protocol_sheet.h"
#include "widgets/banded_style.h"
#include "widgets/board_image.h"
#include "widgets/focus_frame.h"
#include "widgets/group_box.h"
#include "widgets/push_button.h"
#include "widgets/results_panel.h"
#include "widgets/spin_edit.h"
#include "widgets/text_box.h"
#include "widgets/window_font.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <variant>

namespace {
// Builds the window's controls from one table and fits them to the window's size. setupUi walks
// the table, makes each control, keeps it in the member its row names, and then sets the starting
// state and the texts. layOut walks the same table and computes each place anew from the design
// rectangle, so setupUi must have run before it. contentSize is the common basis of leastSize,
// scaleFor and layOut, so the room for the results counts alike in all three.
const QColor kGroupBoxColour(93, 148, 205); // 13472861

using Ui = PinboardPanelUi;
// Where a row's control is kept; the kind of control follows from it.
using Slot = std::variant<BackgroundImage * Ui::*, BoardImage * Ui::*, QLabel * Ui::*,
                          QWidget * Ui::*, PushButton * Ui::*, SpinEdit * Ui::*, QGroupBox * Ui::*,
                          QRadioButton * Ui::*, QTextEdit * Ui::*, QCheckBox * Ui::*>;

// One line of the table, read when the control is made and at each layout. A row with a parent
// must come after the row of that group box: setupUi reads the parent's member when it reaches the
// row, and the box has to exist by then.
struct ControlRow {
    Slot slot;
    // Becomes the object name, by which setWindowText finds the control. It must be spelled as in
    // windowTexts, since a name that is not found is passed over silently.
    const char* name;
    // The group box it lies in; on the window itself when none.
    QGroupBox* Ui::*parent;
    // At scale 1, counted from the group box's corner, or from the corner of the content when
    // there is no parent. It stays constant, so rounding does not add up over repeated layouts.
    QRect geometry;
    // In UTF-8. Only push buttons, radio buttons and the check box use it; the makers of the other
    // kinds ignore it, and their rows hold null.
    const char* caption;
};

// Every control, from the bottom of the stack upwards: the background, the
// pictures, then the windowed controls.
const ControlRow kControls[] = {
    {&Ui::Image4, "Image4", nullptr, {{0, 0}, Ui::kClientSize}, nullptr},
    {&Ui::Image1, "Image1", nullptr, {8, 16, 601, 601}, nullptr},
    {&Ui::Image3, "Image3", nullptr, {956, 428, 32, 32}, nullptr},
    // The box shows the corner of the protocol sheet's page.
    {&Ui::OleContainer1, "OleContainer1", nullptr, {970, 442, 9, 9}, nullptr},
    {&Ui::Button13, "Button13", nullptr, {627, 8, 475, 25}, "  H  O  M  E  P  A  G  E "},
    {&Ui::Button21, "Button21", nullptr, {768, 8, 75, 25}, "Button21"},
    {&Ui::Button22, "Button22", nullptr, {872, 8, 75, 25}, "Button22"},
    {&Ui::Button1, "Button1", nullptr, {627, 42, 150, 30}, "grünes Gummiband"},
    {&Ui::Button8, "Button8", nullptr, {790, 42, 150, 30}, "gelbes Gummiband"},
    {&Ui::Button10, "Button10", nullptr, {952, 42, 150, 30}, "eigene Farbe"},
    {&Ui::Button2, "Button2", nullptr, {627, 84, 150, 30}, "rotes Gummiband"},
    {&Ui::Button4, "Button4", nullptr, {790, 85, 150, 30}, "blaues Gummiband"},
    {&Ui::Button18, "Button18", nullptr, {952, 81, 150, 30}, "eigene Aufgaben"},
    {&Ui::Button19, "Button19", nullptr, {627, 125, 30, 30}, "2"},
    {&Ui::Button15, "Button15", nullptr, {672, 125, 30, 30}, "7"},
    {&Ui::SpinEdit1, "SpinEdit1", nullptr, Ui::kSpinEditRect, nullptr},
    {&Ui::Button16, "Button16", nullptr, {790, 122, 150, 30}, "1 X rückgängig"},
    {&Ui::Button3, "Button3", nullptr, {950, 122, 150, 30}, "Löschen"},
    {&Ui::Button12, "Button12", nullptr, {950, 122, 150, 31}, "Löschen rückgängig"},
    {&Ui::GroupBox1, "GroupBox1", nullptr, {629, 168, 212, 70}, nullptr},
    {&Ui::RadioButton3, "RadioButton3", &Ui::GroupBox1, {8, 16, 73, 17}, "Trimmen"},
    {&Ui::RadioButton4, "RadioButton4", &Ui::GroupBox1, {88, 16, 81, 17}, "freie Linie"},
    {&Ui::GroupBox2, "GroupBox2", nullptr, {880, 168, 212, 70}, nullptr},
    {&Ui::RadioButton1, "RadioButton1", &Ui::GroupBox2, {8, 16, 73, 17}, "Deutsch"},
    {&Ui::RadioButton2, "RadioButton2", &Ui::GroupBox2, {88, 16, 65, 17}, "English"},
    {&Ui::RadioButton5, "RadioButton5", &Ui::GroupBox2, {8, 48, 73, 17}, "svenska"},
    {&Ui::RadioButton6, "RadioButton6", &Ui::GroupBox2, {88, 48, 89, 17}, "Esperanto"},
    {&Ui::GroupBox3, "GroupBox3", nullptr, {629, 240, 212, 241}, nullptr},
    {&Ui::Button6, "Button6", &Ui::GroupBox3, {17, 21, 80, 30}, "Aufgabe 1"},
    {&Ui::Button17, "Button17", &Ui::GroupBox3, {117, 21, 80, 30}, "Spiel"},
    {&Ui::Button7, "Button7", &Ui::GroupBox3, {17, 63, 78, 30}, "Aufgabe 2"},
    {&Ui::Button26, "Button26", &Ui::GroupBox3, {117, 63, 80, 30}, "Hinweis"},
    {&Ui::Button9, "Button9", &Ui::GroupBox3, {17, 104, 78, 30}, "Aufgabe 3"},
    {&Ui::Button29, "Button29", &Ui::GroupBox3, {17, 192, 78, 30}, "stimmt es?"},
    {&Ui::Button25, "Button25", &Ui::GroupBox3, {117, 192, 80, 30}, "wie groß?"},
    {&Ui::Button14, "Button14", nullptr, {894, 261, 180, 30}, "Gitterlinien einblenden"},
    {&Ui::Button23, "Button23", nullptr, {894, 302, 140, 30}, "Hilfslinien"},
    {&Ui::Button24, "Button24", nullptr, {1041, 303, 33, 30}, "1/2"},
    {&Ui::Button11, "Button11", nullptr, {894, 344, 180, 30}, "Druck des Protokollbogens"},
    {&Ui::Button5, "Button5", nullptr, {894, 387, 180, 30}, "Ende"},
    {&Ui::Button20, "Button20", nullptr, {880, 472, 211, 25}, "Aufgabentext aufs Bild schreiben"},
    {&Ui::RichEdit1, "RichEdit1", nullptr, {624, 504, 481, 113}, nullptr},
    // In the free space of the drawing-mode box and of the task box. The box
    // is no radio button: picking bands leaves the drawing mode and the
    // board as they are.
    {&Ui::EditBandsBox, "EditBandsBox", &Ui::GroupBox1, {8, 44, 196, 19}, "Bänder bearbeiten"},
    {&Ui::MeasureBandButton, "MeasureBandButton", &Ui::GroupBox3, {117, 104, 80, 30}, "messen"},
    {&Ui::FillBandButton, "FillBandButton", &Ui::GroupBox3, {17, 148, 78, 30}, "füllen"},
    {&Ui::RemoveBandButton, "RemoveBandButton", &Ui::GroupBox3, {117, 148, 80, 30}, "entfernen"},
};

// Makes the control of one kind.
struct Maker {
    QWidget* parent;
    QString caption;

    // The argument serves only to pick the specialisation by its type; its value is never read, so
    // a member not yet set may be passed. The general template has no body, so a new kind in Slot
    // needs a specialisation of its own.
    template <typename Control> Control* make(Control*) const;
};
template <> BackgroundImage* Maker::make(BackgroundImage*) const
{
    return new BackgroundImage(Pictures::background(), parent);
}
template <> BoardImage* Maker::make(BoardImage*) const
{
    return new BoardImage(parent);
}
template <> QLabel* Maker::make(QLabel*) const
{
    return new QLabel(parent);
}
template <> QWidget* Maker::make(QWidget*) const
{
    // A plain label stands behind the QWidget slot. setupUi casts OleContainer1 back to QLabel
    // without a check, so another class here would break that cast.
    return new QLabel(parent);
}
template <> PushButton* Maker::make(PushButton*) const
{
    return new PushButton(caption, parent);
}
template <> SpinEdit* Maker::make(SpinEdit*) const
{
    return new SpinEdit(parent);
}
template <> QGroupBox* Maker::make(QGroupBox*) const
{
    return new GroupBox(kGroupBoxColour, parent);
}
template <> QRadioButton* Maker::make(QRadioButton*) const
{
    return new QRadioButton(caption, parent);
}
template <> QTextEdit* Maker::make(QTextEdit*) const
{
    // The member's type is the base class, but the control is a TextBox, so code that needs more
    // than QTextEdit offers has to know this.
    return new TextBox(parent);
}
template <> QCheckBox* Maker::make(QCheckBox*) const
{
    return new QCheckBox(caption, parent);
}

// Changes a copy, so the base font stays as it is. The result keeps the size the base had at the
// call, which is why layOut asks for it again after each change of the window's font.
QFont boldFont(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}
} // namespace

// The table is built at the first call and then shared by reference. A null control means the
// window itself, and a control may have several rows: Image3 has a tooltip and an accessible name.
// The macro only marks the texts for translation; the rows keep the German source.
const std::vector<WindowTextRow>& windowTexts()
{
    using What = WindowTextRow::What;
    // In German; context "Window". German and English show them as they are.
    static const std::vector<WindowTextRow> table{
        {nullptr, What::Title, QT_TRANSLATE_NOOP("Window", "Velkorund digitales Pinnwerk")},
        {"Image3", What::ToolTip,
         QT_TRANSLATE_NOOP("Window", "Klicke auf das Pinnwerk um zu Starten.")},
        {"Button19", What::ToolTip, QT_TRANSLATE_NOOP("Window", "Strichstärke")},
        {"Button15", What::ToolTip, QT_TRANSLATE_NOOP("Window", "Strichstärke")},
        {"SpinEdit1", What::ToolTip, QT_TRANSLATE_NOOP("Window", "Strichstärke")},
        {"Button14", What::ToolTip,
         QT_TRANSLATE_NOOP("Window",
                           "Das Gitter kann nur eine komplett geschlossene Figur hervorheben!")},
        {"MeasureBandButton", What::ToolTip,
         QT_TRANSLATE_NOOP("Window",
                           "Fläche und Umfang des gewählten Bandes / area and perimeter")},
        {"FillBandButton", What::ToolTip,
         QT_TRANSLATE_NOOP("Window", "Das gewählte Band füllen / fill the band")},
        {"RemoveBandButton", What::ToolTip,
         QT_TRANSLATE_NOOP("Window", "Das gewählte Band entfernen (Entf) / remove the band (Del)")},
        {"Image1", What::AccessibleName, QT_TRANSLATE_NOOP("Window", "Pinnwerk")},
        {"Image3", What::AccessibleName,
         QT_TRANSLATE_NOOP("Window", "Klicke auf das Pinnwerk um zu Starten.")},
        {"Image4", What::AccessibleName, QT_TRANSLATE_NOOP("Window", "Hintergrund")},
        {"OleContainer1", What::AccessibleName, QT_TRANSLATE_NOOP("Window", "Protokollbogen")},
        {"SpinEdit1", What::AccessibleName, QT_TRANSLATE_NOOP("Window", "Strichstärke")},
        {"RichEdit1", What::AccessibleName, QT_TRANSLATE_NOOP("Window", "Aufgabentext")},
        {"GroupBox1", What::AccessibleName, QT_TRANSLATE_NOOP("Window", "Zeichenart")},
        {"GroupBox2", What::AccessibleName, QT_TRANSLATE_NOOP("Window", "Sprache")},
        {"GroupBox3", What::AccessibleName, QT_TRANSLATE_NOOP("Window", "Aufgaben")},
        {"ResultsPanel", What::AccessibleName, QT_TRANSLATE_NOOP("Window", "Ergebnis")},
    };
    return table;
}

void setWindowText(QWidget* window, const WindowTextRow& row, const QString& text)
{
    // findChild searches all levels, so the buttons inside the group boxes are found too, though
    // their parent is not the window.
    QWidget* target =
        row.control ? window->findChild<QWidget*>(QString::fromLatin1(row.control)) : window;
    if (!target)
        return;
    switch (row.what) {
    case WindowTextRow::What::Title:
        target->setWindowTitle(text);
        break;
    case WindowTextRow::What::ToolTip:
        target->setToolTip(text);
        break;
    case WindowTextRow::What::AccessibleName:
        target->setAccessibleName(text);
        break;
    }
}

// The order of steps matters. The window's font comes before the controls, which inherit it and
// from which the bold fonts are made; the object names come before the texts, which are assigned
// by name.
void PinboardPanelUi::setupUi(QWidget* window)
{
    window->setWindowIcon(QPixmap::fromImage(Pictures::icon()));
    window->resize(kClientSize);
    window->setFont(windowFont());

    for (const ControlRow& row : kControls) {
        // A row without a caption gets an empty string, because QString::fromUtf8 is called only
        // for a real pointer.
        const Maker maker{row.parent ? this->*row.parent : window,
                          row.caption ? QString::fromUtf8(row.caption) : QString()};
        QWidget* made = std::visit(
            [&](auto slot) -> QWidget* {
                // A reference to the member itself, so the assignment below stores the new control
                // in this object. Its static type, such as PushButton*, also decides which maker
                // runs.
                auto*& control = this->*slot;
                control = maker.make(control);
                return control;
            },
            row.slot);
        made->setObjectName(QString::fromLatin1(row.name));
        // The design rectangle unchanged, as for scale 1; layOut replaces it with the scaled one.
        made->setGeometry(row.geometry);
    }

    Image3->setPixmap(QPixmap::fromImage(Pictures::icon()));
    // The pictures grow with the window's content.
    Image3->setScaledContents(true);
    static_cast<QLabel*>(OleContainer1)->setScaledContents(true);
    // The corner is drawn at 9 x 9, the design size of the control's row; at other scales the
    // label stretches it.
    static_cast<QLabel*>(OleContainer1)
        ->setPixmap(QPixmap::fromImage(ProtocolSheet::pageCorner(QSize(9, 9))));
    // Both lie over Button13, which spans x 627 to 1102 in the same row. Being hidden does not
    // stop their work: FormCreate calls their click methods directly.
    Button21->hide();
    Button22->hide();
    for (PushButton* width : {Button19, Button15}) {
        width->setFont(boldFont(window->font()));
    }
    SpinEdit1->setRange(1, 9);
    SpinEdit1->setValue(7);
    SpinEdit1->setFont(boldFont(window->font()));
    // Shares its place with Button3, so only one of the two may show. The click methods that swap
    // them hide one and show the other together.
    Button12->hide();
    // The two checked buttons do not exclude each other, because radio buttons are exclusive only
    // among those with the same parent, here GroupBox1 and GroupBox2. FormCreate may still change
    // the language choice from the stored value.
    RadioButton3->setChecked(true);
    RadioButton1->setChecked(true);
    Button24->setEnabled(false);

    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit1->verticalScrollBar()->setStyle(new BandedStyle(RichEdit1->verticalScrollBar()));
    RichEdit1->setPlainText(QString());
    // Tab moves on to the next control, as in any window; a task text has
    // no use for tab characters.
    RichEdit1->setTabChangesFocus(true);

    // These act on a chosen band, and at the start none is chosen.
    for (PushButton* control : {MeasureBandButton, FillBandButton, RemoveBandButton})
        control->setEnabled(false);

    // The window starts with the focus on its first control, as it did before
    // the board could take the focus for drawing from the keyboard.
    Button13->setFocus();

    // Not a row of kControls, so layOut has to place and show it separately. It gets its name
    // before the loop over the texts, or its accessible name would find no target.
    resultsPanel = new ResultsPanel(window);
    resultsPanel->setObjectName(QStringLiteral("ResultsPanel"));
    resultsPanel->setGeometry(kResultsRect);
    resultsPanel->hide();

    // The tooltips, the names of the controls without a caption, the title.
    for (const WindowTextRow& row : windowTexts())
        setWindowText(window, row, QString::fromUtf8(row.source));

    // Last, so that it lies over every control.
    focusFrame = new FocusFrame(window);
}

// The results widen the content by kResultsShift and leave its height alone.
QSize PinboardPanelUi::contentSize(bool withResults)
{
    return kClientSize + QSize(withResults ? kResultsShift : 0, 0);
}

QSize PinboardPanelUi::leastSize(bool withResults)
{
    // Rounded up, so that a window of this size is never a fraction too small: 557.5 pixels become
    // 558.
    const QSize content = contentSize(withResults);
    return QSize(int(std::ceil(content.width() * kLeastScale)),
                 int(std::ceil(content.height() * kLeastScale)));
}

double PinboardPanelUi::scaleFor(QSize size, bool withResults)
{
    const QSize content = contentSize(withResults);
    // The tighter direction decides, so the content fits both ways: a window 2 times as wide and
    // 1.5 times as high as the content gives 1.5.
    const double fit =
        std::min(double(size.width()) / content.width(), double(size.height()) / content.height());
    // Below the least scale the content no longer shrinks and reaches beyond the window's edge.
    // There is no upper limit.
    return std::max(kLeastScale, fit);
}

// The places depend only on the window's present size and on withResults, so the call can be
// repeated at will. It has to be made again when either changes.
double PinboardPanelUi::layOut(QWidget* window, bool withResults)
{
    const double scale = scaleFor(window->size(), withResults);
    const QSize content = contentSize(withResults);
    // Centred; where the window is smaller than the least scale, from the corner.
    const QPoint offset(std::max(0, qRound((window->width() - content.width() * scale) / 2)),
                        std::max(0, qRound((window->height() - content.height() * scale) / 2)));
    // Edges are rounded, not sizes, so that controls side by side stay so.
    const auto place = [scale](const QRect& r, QPoint at) {
        // At scale 1.25 a button from 627 to 777 gets the edges 784 and 971, thus 187 pixels. A
        // neighbour starting at 777 also begins at 971; rounding the width of 187.5 to 188 would
        // make them overlap.
        const auto edge = [scale](int v) { return qRound(v * scale); };
        // QRect takes its second point as the last pixel inside, hence the 1 taken off the right
        // and bottom edges.
        return QRect(QPoint(edge(r.left()), edge(r.top())),
                     QPoint(edge(r.left() + r.width()) - 1, edge(r.top() + r.height()) - 1))
            .translated(at);
    };
    m_scale = scale;
    // The style draws indicators and scroll bars at the content's scale.
    window->setProperty("contentScale", scale);
    // Whole pixels of the font, never more than the scale gives.
    const int pixels = std::max(1, int(std::floor(13 * scale + 1e-6)));
    // Many scales give the same font: 1.25 makes 16.25 and 1.3 makes 16.9, both 16 pixels. The
    // fonts are set only when the whole number changes, and the three bold ones must follow, as
    // they hold a size of their own.
    if (pixels != m_fontPixels) {
        m_fontPixels = pixels;
        window->setFont(windowFont(pixels));
        for (QWidget* bold : {static_cast<QWidget*>(Button19), static_cast<QWidget*>(Button15),
                              static_cast<QWidget*>(SpinEdit1)})
            bold->setFont(boldFont(window->font()));
    }
    for (const ControlRow& row : kControls) {
        QWidget* control =
            std::visit([this](auto slot) -> QWidget* { return this->*slot; }, row.slot);
        // Coordinates inside a group box are relative to it. The box already carries the offset
        // and the shift for the results; adding them here would count them twice.
        if (row.parent) {
            control->setGeometry(place(row.geometry, QPoint()));
            continue;
        }
        // A copy, since the table is constant. With results, the controls move right by the width
        // contentSize has added, while the board keeps its place and the background is set after
        // the loop.
        QRect design = row.geometry;
        if (withResults && control != Image4 && control != Image1)
            design.translate(kResultsShift, 0);
        control->setGeometry(place(design, offset));
    }
    // The background fills the whole window, whatever its proportions.
    Image4->setGeometry(window->rect());
    // The board's image needs the factor as well as its rectangle, and it must be the same one
    // used for the places above.
    Image1->setScale(scale);
    // Takes the offset but not the shift: kResultsRect already describes the place in the widened
    // content. It is placed before it is shown, so it does not appear at an old position.
    resultsPanel->setGeometry(place(kResultsRect, offset));
    resultsPanel->setVisible(withResults);
    return scale;
}
