#pragma once

#include <QColor>
#include <QWidget>

#include <memory>

#include "board/board_state.h"
#include "platform/board_image.h"
#include "platform/handler_guard.h"
#include "platform/push_button.h"
#include "platform/spin_edit.h"
#include "platform/services.h"

class QAbstractButton;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTextEdit;
class BackgroundImage;
class FocusFrame;
class TForm2;

// The main window. Its controls and handlers carry the names of the window
// definition, which the stored language and the other windows rely on.
// Handlers are defined in the folder of the subsystem they belong to.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(const Services& services, QWidget* parent = nullptr);
    ~TForm1() override;

    // Controls, in the order of the window definition.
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
    // The mark of the keyboard focus, over the controls.
    FocusFrame* focusFrame = nullptr;
    // ColorDialog1 keeps its colour from one use to the next.
    QColor ColorDialog1Color = QColor(0, 0, 0);

    // The own-tasks window, created after this one.
    TForm2* Form2 = nullptr;

    BoardState state;

    Canvas& canvas() { return Image1->canvas(); }
    const Services& services() const { return m_services; }

    // Runs a handler as an event would: an escaped error ends it and shows
    // the standard error box.
    void runGuarded(const std::function<void()>& handler);

    // Working controls from code, as the window's handlers do. Each runs the
    // control's handler at once and to its end; an error it raises ends the
    // calling handler too.
    void clickFromCode(QAbstractButton* button);
    void checkFromCode(QRadioButton* button);
    void setSpinValue(int value);

    // Start-up and exit (app/form1_startup.cpp).
    void FormCreate();
    void Button5Click();

    // The board (board/board_reset.cpp, board/band_input.cpp).
    void ResetBoard();
    void Image1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void RadioButton3Click();
    void RadioButton4Click();

    // The pen (board/pen.cpp).
    void Button1Click();
    void Button2Click();
    void Button4Click();
    void Button8Click();
    void Button10Click();
    void SpinEdit1Change();
    void Button15Click();
    void Button19Click();

    // Snapshots, undo, delete and undelete (board/snapshots.cpp).
    void CaptureBoard(QImage& snapshot);
    void RestoreBoard(const QImage& snapshot);
    void Image1MouseUp();
    void Image1Click();
    void Button16Click();
    void Button3Click();
    void Button12Click();

    // Measuring and checking (measure/).
    void Button25Click();
    void Button29Click();
    void Button23Click();
    void Button24Click();
    void Button14MouseDown(Qt::MouseButton button, int X, int Y);
    void Button14MouseUp();

    // Tasks, hint and text on the board (tasks/).
    void Button6Click();
    void Button7Click();
    void Button9Click();
    void Button17Click();
    void Button26Click();
    void Button20Click();
    void RichEditToCanvas(QTextEdit* richEdit, Canvas& canvas, int pixelsPerInch);
    void Button18Click();

    // Language (lang/language.cpp).
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void Button22Click();
    void Button21Click();

    // Home page and protocol sheet (outside/).
    void Button13Click();
    void Button11Click();

    // The screen's logical resolution, which the window adopted when created.
    int pixelsPerInch() const;
    // Ends the band in progress: the next press begins a new one.
    void endBand();
    // The recording as it is measured: BandPoints without a band in progress
    // that has drawn nothing yet (its first pin, recorded twice).
    std::vector<QPoint> recordedBands() const;
    // The band in progress ends: if it drew nothing, its entries go again.
    void endBandRecording();
    // The board has been replaced: its recording is `points`.
    void replaceRecording(std::vector<QPoint> points = {});

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void wireHandlers();
    void addShortcuts();

    Services m_services;
    HandlerGuard m_guard;
    int m_pixelsPerInch = 96;
};
