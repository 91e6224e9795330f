// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class BackgroundImage;
class BoardImage;
class FocusFrame;
class PushButton;
class SpinEdit;
class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTextEdit;
class QWidget;
class ResultsPanel;

// The main window's controls, made by setupUi from one table of names,
// places and captions (pinboard_panel_ui.cpp), in the order of the window
// definition, which is also the order of their stacking and of Tab. The
// names are the window definition's; the stored language, the caption table
// and the other windows find the controls by them.
//
// Which is which (German caption; the handler file that reacts to it):
//
//   Image4         the blue background picture
//   Image1         the board; presses draw bands      pinboard_panel_band_input, _snapshots
//   Image3         the icon "Klicke auf das Pinnwerk um zu Starten."
//   OleContainer1  the corner of the protocol sheet
//   Button13       "  H  O  M  E  P  A  G  E "         pinboard_panel_home_page
//   Button21/22    the hidden English / German appliers   pinboard_panel_language
//   Button1/2/4/8  "grünes"/"rotes"/"blaues"/"gelbes Gummiband"   pinboard_panel_pen
//   Button10       "eigene Farbe"                      pinboard_panel_pen
//   Button18       "eigene Aufgaben" (the own-tasks window)    pinboard_panel_own_tasks
//   Button19/15    "2" / "7", the stroke widths        pinboard_panel_pen
//   SpinEdit1      the stroke width field              pinboard_panel_pen
//   Button16       "1 X rückgängig"                    pinboard_panel_snapshots
//   Button3        "löschen"                           pinboard_panel_snapshots
//   Button12       "löschen rückgängig"                pinboard_panel_snapshots
//   GroupBox1      RadioButton3 "Trimmen", RadioButton4 "freie Linie"   pinboard_panel_band_input
//   GroupBox2      RadioButton1 "Deutsch", RadioButton2 "English",
//                  RadioButton5 "svenska", RadioButton6 "Esperanto"     pinboard_panel_language
//   GroupBox3      Button6/7/9 "Aufgabe 1/2/3", Button17 "Spiel"       pinboard_panel_tasks
//                  Button26 "Hinweis"                  pinboard_panel_hint
//                  Button29 "stimmt es?"               pinboard_panel_solution_check
//                  Button25 "wie groß?"                pinboard_panel_measure
//   Button14       "Gitterlinien einblenden" (held down)   pinboard_panel_highlight
//   Button23       "Hilfslinien", Button24 "1/2"       pinboard_panel_guide_lines
//   Button11       "Druck des Protokollbogens"         pinboard_panel_printing
//   Button5        "Ende"                              pinboard_panel_startup
//   Button20       "Aufgabentext aufs Bild schreiben"  pinboard_panel_text_on_board
//   RichEdit1      the text box for task texts
//
// Beside the window's own controls, for working with bands (pinboard_panel_bands):
// EditBandsBox "Bänder bearbeiten" picks bands instead of drawing; the
// buttons "messen", "füllen", "entfernen" work on the band picked.
//
// The window's content keeps the proportions of the window definition at
// any size: layOut scales every control's place and the fonts uniformly to
// fit the window, centred. Below the definition's size it scales down to a
// legible least scale, and the window cannot be made smaller than that.
struct PinboardPanelUi {
    static constexpr QSize kClientSize{1116, 635};
    static constexpr QRect kSpinEditRect{715, 125, 62, 26};
    // With the results beside the board, the controls move right by its width.
    static constexpr QRect kResultsRect{617, 16, 300, 601};
    static constexpr int kResultsShift = 308;
    // The window font's 13 pixels become no fewer than 10.
    static constexpr double kLeastScale = 10.0 / 13.0;

    BackgroundImage* Image4 = nullptr;
    BoardImage* Image1 = nullptr;
    QLabel* Image3 = nullptr;
    QWidget* OleContainer1 = nullptr;
    PushButton* Button13 = nullptr;
    PushButton* Button21 = nullptr;
    PushButton* Button22 = nullptr;
    PushButton* Button1 = nullptr;
    PushButton* Button8 = nullptr;
    PushButton* Button10 = nullptr;
    PushButton* Button2 = nullptr;
    PushButton* Button4 = nullptr;
    PushButton* Button18 = nullptr;
    PushButton* Button19 = nullptr;
    PushButton* Button15 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    PushButton* Button16 = nullptr;
    PushButton* Button3 = nullptr;
    PushButton* Button12 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    PushButton* Button6 = nullptr;
    PushButton* Button17 = nullptr;
    PushButton* Button7 = nullptr;
    PushButton* Button26 = nullptr;
    PushButton* Button9 = nullptr;
    PushButton* Button29 = nullptr;
    PushButton* Button25 = nullptr;
    PushButton* Button14 = nullptr;
    PushButton* Button23 = nullptr;
    PushButton* Button24 = nullptr;
    PushButton* Button11 = nullptr;
    PushButton* Button5 = nullptr;
    PushButton* Button20 = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QCheckBox* EditBandsBox = nullptr;
    PushButton* MeasureBandButton = nullptr;
    PushButton* FillBandButton = nullptr;
    PushButton* RemoveBandButton = nullptr;
    // The results large beside the board, when chosen.
    ResultsPanel* resultsPanel = nullptr;
    // The mark of the keyboard focus, over the controls.
    FocusFrame* focusFrame = nullptr;

    // Makes the controls on `window`, their captions, tips and first states,
    // and the focus on the first control.
    void setupUi(QWidget* window);

    // The size the content is laid out for at scale 1.
    static QSize contentSize(bool withResults);
    // The least size of the window's content.
    static QSize leastSize(bool withResults);
    // The scale the content takes in a window of `size`.
    static double scaleFor(QSize size, bool withResults);
    // Places every control for the window's size and sets the fonts to the
    // scale; returns the scale.
    double layOut(QWidget* window, bool withResults);
    double contentScale() const { return m_scale; }

private:
    double m_scale = 1;
    int m_fontPixels = 13;
};

// The window's texts besides the captions: its title, the tooltips, and the
// names a screen reader says for the controls without a caption (buttons and
// radio buttons are read out by their captions). Control null: the window.
struct WindowTextRow {
    enum class What { Title, ToolTip, AccessibleName };
    const char* control;
    What what;
    const char* source; // German; context "Window"
};
const std::vector<WindowTextRow>& windowTexts();
void setWindowText(QWidget* window, const WindowTextRow& row, const QString& text);
