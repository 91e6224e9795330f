// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QShortcut>
#include <QWidget>

#include <memory>
#include <optional>

#include "app/menu_host.h"
#include "app/own_tasks_window.h"
#include "app/pinboard_panel_ui.h"
#include "app/tools/band_draw_tool.h"
#include "app/tools/band_edit_tool.h"
#include "app/tools/tool_host.h"
#include "model/board/board_history.h"
#include "model/board/board_kind.h"
#include "model/board/board_state.h"
#include "widgets/board_image.h"
#include "widgets/handler_guard.h"
#include "widgets/push_button.h"
#include "widgets/services.h"
#include "widgets/spin_edit.h"
#include "widgets/text_box.h"

class QAbstractButton;
class QPainter;
class QRadioButton;
class OwnTasksWindow;
class ResultsMessages;

// The main window. Its controls (PinboardPanelUi) and handlers carry the
// names of the window definition, which the stored language and the other
// windows rely on. It owns the board, its history and the board's tools, and
// serves the menu bar, the own-tasks window and the tools each through an
// interface of their own. Handlers are defined in src/app, one file for each
// aspect (pinboard_panel_*.cpp).
class PinboardPanel : public QWidget,
                      public OwnTasksHost,
                      public MenuHost,
                      public ToolHost,
                      public PinboardPanelUi {
    Q_OBJECT
public:
    explicit PinboardPanel(const Services& services, QWidget* parent = nullptr);
    ~PinboardPanel() override;

    // ColorDialog1 keeps its colour from one use to the next.
    QColor ColorDialog1Color = QColor(0, 0, 0);

    // The own-tasks window, created after this one and handed over; the
    // window does not own it.
    void setOwnTasksWindow(OwnTasksWindow* window) { Form2 = window; }
    OwnTasksWindow* ownTasksWindow() const { return Form2; }

    // What the handlers keep between events, for tests and benchmarks to
    // look at and to set up.
    BoardState& boardState() { return state; }
    const BoardState& boardState() const { return state; }

    // The board as the handlers draw on it: its canvas and its document.
    // The window owns it; the board image shows it.
    Board& canvas() { return m_board; }
    const Board& canvas() const { return m_board; }
    const Services& services() const override { return m_services; }

    // Runs a handler as an event would: an escaped error ends it and shows
    // the standard error box.
    void runGuarded(const std::function<void()>& handler) override;

    // What the own-tasks window asks of this one (pinboard_panel_own_tasks.cpp).
    QImage boardPicture() const override;
    const BoardKind& ownTaskBoard() const override { return *m_kind; }
    void openOntoBoard(const QImage& picture, const BoardKind& kind) override;
    OwnTaskFile::Task ownTask() const override;
    void openTaskOntoBoard(const OwnTaskFile::Task& task) override;
    void setTextBoxText(const QString& text) override;
    void endBandForOwnTask() override;
    Language language() const override;
    void clearTextBox() override;
    QScreen* hostScreen() const override { return screen(); }
    void printWorksheet(const QStringList& tasks) override;
    void saveWorksheetPdf(const QStringList& tasks) override;

    // Working controls from code, as the window's handlers do. Each runs the
    // control's handler at once and to its end; an error it raises ends the
    // calling handler too.
    void clickFromCode(QAbstractButton* button);
    void checkFromCode(QRadioButton* button);
    void setSpinValue(int value);

    // Start-up and exit (app/pinboard_panel_startup.cpp).
    void FormCreate();
    void Button5Click();

    // The board (pinboard_panel_board_reset.cpp, pinboard_panel_band_input.cpp).
    void ResetBoard();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void RadioButton3Click();
    void RadioButton4Click();

    // The pen (pinboard_panel_pen.cpp).
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button8Click();
    void Button10Click();
    void SpinEdit1Change();
    void Button15Click();
    void Button19Click();

    // Snapshots, undo, delete and undelete (pinboard_panel_snapshots.cpp).
    void CaptureBoard(BoardSnapshot& snapshot);
    // The snapshot's pixels come back with its moment: the document and its
    // recording, and the kind of board (whose choice the caller then keeps
    // with storeBoardKind). Without a moment, the pixels stand for what was
    // on the board.
    void RestoreBoard(const BoardSnapshot& snapshot);
    void Image1MouseUp();
    void Image1Click();
    void Button16Click();
    void Button3Click();
    void Button12Click();

    // Measuring and checking (pinboard_panel_measure.cpp, pinboard_panel_solution_check.cpp,
    // pinboard_panel_guide_lines.cpp, pinboard_panel_highlight.cpp).
    void Button25Click();
    void Button29Click();
    void Button23Click();
    void Button24Click();
    void Button14MouseDown(Qt::MouseButton button, int X, int Y);
    void Button14MouseUp();

    // Tasks, hint and text on the board (pinboard_panel_tasks.cpp, pinboard_panel_hint.cpp,
    // pinboard_panel_text_on_board.cpp, pinboard_panel_own_tasks.cpp).
    void Button6Click();
    void Button7Click();
    void Button9Click();
    void Button17Click();
    void Button26Click();
    void Button20Click();
    void RichEditToCanvas(QTextEdit* richEdit, Board& board, int pixelsPerInch);
    void RichEdit1Refused(TextBox::Refusal why);
    void Button18Click();

    // Language (pinboard_panel_language.cpp).
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void Button22Click();
    void Button21Click();
    // The language menu; German and English are their radio buttons.
    void chooseLanguage(Language language) override;
    // A language of the menu besides German and English, applied fully and
    // kept as "lang" beside "lng"; none of the radio buttons is checked.
    void applyOtherLanguage(Language language);
    void applyStoredOtherLanguage();

signals:
    // A language of the menu besides German and English was applied.
    void otherLanguageApplied();

public:
    // Home page and protocol sheet (pinboard_panel_home_page.cpp, pinboard_panel_printing.cpp).
    void Button13Click();
    void Button11Click();
    // The menu's printing: the sheet after the print dialog, and the sheet
    // as a PDF file through the save dialog.
    void PrintWithDialogClick();
    void SavePdfClick();

    // Working with bands (pinboard_panel_bands.cpp). The board's press and release go
    // to the window's own handlers unless bands are being edited; a drag
    // from a press stretches the band to the pin it is released over.
    void Image1Press(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void Image1MouseMove(Qt::MouseButtons buttons, int X, int Y);
    void Image1Release(Qt::MouseButton button, int X, int Y);
    void Image1CursorMoved(int X, int Y);
    void Image1EditPress(Qt::MouseButton button, int X, int Y);
    void Image1EditRelease(Qt::MouseButton button, int X, int Y);
    void EditBandsBoxClick();
    void MeasureBandClick();
    void FillBandClick();
    void RemoveBandClick();
    bool editingBands() const override;
    // The texts of the additions in the language just applied.
    void applyBandTexts(Language language);
    int selectedBand() const;
    void selectBand(int band);
    // The kind of board the bands are stretched on (the 5 x 5 board unless
    // another was chosen); choosing one puts its fresh board up, as one step,
    // and keeps the choice for the next start beside the language.
    const BoardKind& boardKind() const override { return *m_kind; }
    void chooseBoard(const BoardKind& kind) override;
    // The share a closed figure of pins has of the board, as a picture.
    QImage sharePicture(const std::vector<QPoint>& corners) const override;
    void measureOtherBoard(const std::vector<QPoint>& recorded);

    // The results of "wie groß?", "stimmt es?" and "messen" large beside
    // the board instead of in boxes.
    bool resultsBesideBoard() const override;
    void setResultsBesideBoard(bool beside) override;
    // Lays the controls out for the window's size, mirrored where the
    // language is written from right to left.
    void arrangeControls();
    void mirrorControls();

    // Many-step undo and redo through everything done to the board.
    void UndoStep() override;
    void RedoStep() override;
    BoardHistory& history() override { return m_history; }
    // The board as the history's current step holds it.
    const BoardMoment& historyMoment() const { return *m_bands.lastMoment; }

    // The screen's logical resolution, which the window adopted when created.
    int pixelsPerInch() const;
    // Ends the band in progress: the next press begins a new one.
    void endBand();
    // The pins recorded for measuring, as the board's document holds them
    // (see BoardDocument::recordedPins): with the band in progress, and as
    // they are measured, without a band in progress that drew nothing yet.
    std::vector<QPoint> recordedPins() const;
    std::vector<QPoint> recordedBands() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    OwnTasksWindow* Form2 = nullptr;
    BoardState state;

    struct BandTools {
        bool holdingHighlight = false;
        bool historyReady = false;
        BoardHistory::Moment lastMoment = std::make_shared<const BoardMoment>();
    };
    // What the tools ask of this window (pinboard_panel_bands.cpp).
    Board& board() override { return m_board; }
    const Board& board() const override { return m_board; }
    QRect boardArea() const override;
    bool pressedByKey() const override;
    bool drawsOnPins() const override;
    bool drawsFreely() const override;
    bool bandStarted() const override;
    void pressBoardAt(QPoint at) override;
    void overlayChanged() override;
    void nameStep(const char* name) override;
    void pickChanged(bool any) override;
    void message(const QString& text) override;
    void messageWithPicture(const QString& text, const QImage& picture) override;
    void messageWithDetails(const QString& text, const QImage& picture,
                            const QString& details) override;
    // Drops whatever a tool was dragging.
    void cancelTools();
    void showDocument(const BoardDocument& document);
    void paintBandOverlay(QPainter& painter) const;
    BoardHistory::Moment currentMoment() const;
    void recordStep();
    void showMoment(const BoardHistory::Moment& moment);
    // The kind of board the window works on from now: its pins, its sheet.
    void adoptBoardKind(const BoardKind& kind);
    // Stores the kind an own task opened on; a failure is told, not raised.
    void keepOpenedBoardKind(const BoardKind& kind);
    // Keeps the kind on the board now as the one chosen, if it is not `before`.
    void storeBoardKind(const BoardKind* before) const;

    // What the menu bar asks of this window (pinboard_panel_menus.cpp).
    QWidget* hostWidget() override { return this; }
    void clickControl(Control control) override;
    bool controlEnabled(Control control) const override;
    QString controlText(Control control) const override;
    bool bandPicked() const override;
    void bandAction(BandAction action) override;
    bool canPasteBand() const override;
    void showMirrorAxis(std::optional<BandAction> mirror) override;
    // What the next press, tap or Space on the board chooses instead of
    // picking, until Esc.
    enum class Awaiting { Nothing, Pivot, SecondBand };
    void awaitOnBoard(Awaiting what);
    bool hasOwnTasks() const override;
    void openOwnTask() override;
    void saveOwnTask() override;
    void printSheet() override { PrintWithDialogClick(); }
    void saveSheetPdf() override { SavePdfClick(); }
    const QImage& boardBitmap() const override { return m_board.bitmap(); }
    void watchChanges(QObject* receiver, std::function<void()> languageChanged,
                      std::function<void()> statesChanged) override;
    QAbstractButton* control(Control control) const;

    void choosePen(const QColor& colour);
    void switchMode(bool snapped);
    void drawGuides(const std::vector<BoardKind::Polyline>& lines);
    // Starts a preset task: a fresh board with its figure and its text.
    void startTask(int taskCode, bool showDelete);
    void applyLanguage(Language language);
    void showTextsIn(Language language);
    // What every language's applier does after the captions: Qt's own texts,
    // the sheet's language, the direction of the layout.
    void applyLanguageEverywhere(Language language);
    // The language of the menu besides German and English, while it is applied.
    std::optional<Language> m_otherLanguage;
    // Whether the controls stand mirrored, for a language written from right to left.
    bool m_mirrored = false;

    void buildControls();
    void wireHandlers();
    void addShortcuts();

    Services m_services;
    std::unique_ptr<ResultsMessages> m_results;
    Board m_board;
    HandlerGuard m_guard;
    BandTools m_bands;
    BandDrawTool m_drawTool{*this};
    BandEditTool m_editTool{*this};
    Awaiting m_awaiting = Awaiting::Nothing;
    QShortcut* m_stopAwaiting = nullptr;
    // The name the event being handled gives its step, if a tool named it.
    QString m_stepName;
    BoardHistory m_history;
    const BoardKind* m_kind = &BoardKind::standard();
    int m_pixelsPerInch = 96;
    // What the own task opened last asks; "stimmt es?" judges against it
    // while the task code says that task is on the board.
    static constexpr std::int32_t kOwnTaskCode = 7;
    std::optional<OwnTaskFile::Target> m_ownTarget;
};
