// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "model/tasks/own_task_file.h"
#include "model/tasks/task_series.h"
#include "model/texts/language.h"
#include "widgets/services.h"

class BoardKind;
class QImage;
class QScreen;

// What the own-tasks window needs of the main window, and nothing more.
class OwnTasksHost {
public:
    virtual ~OwnTasksHost() = default;
    // The board as the board image shows it, at the image's size: white
    // where the board's bitmap does not reach.
    virtual QImage boardPicture() const = 0;
    // The kind of board it is drawn on.
    virtual const BoardKind& ownTaskBoard() const = 0;
    // Puts an opened picture onto the board, drawn on the given kind of board.
    virtual void openOntoBoard(const QImage& picture, const BoardKind& kind) = 0;
    // What an own-task file keeps of the board beside its picture: the
    // board's document, its kind and the text box's text.
    virtual OwnTaskFile::Task ownTask() const = 0;
    // Puts an opened task's document onto the board, on its kind of board.
    virtual void openTaskOntoBoard(const OwnTaskFile::Task& task) = 0;
    virtual void setTextBoxText(const QString& text) = 0;
    // Ends the band in progress and sets the own tasks' pen for the next.
    virtual void endBandForOwnTask() = 0;
    virtual Language language() const = 0;
    virtual void clearTextBox() = 0;
    // Runs a handler as the main window runs its own.
    virtual void runGuarded(const std::function<void()>& handler) = 0;
    // The screen the main window is on, if any.
    virtual QScreen* hostScreen() const = 0;
    // The worksheet of a series (its own-task files in order): printed on
    // the default printer, or saved as a PDF file through the save dialog.
    virtual void printWorksheet(const QStringList& tasks) = 0;
    virtual void saveWorksheetPdf(const QStringList& tasks) = 0;
};
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// The folder for own tasks: "meineAufgaben" inside the first of the given
// folders where it exists or can be created, and can be written. A program
// installed system-wide has no writable folder beside it, hence the second
// candidate (the user's documents). Throws PinnwerkError, an input/output
// error, when neither serves. Both folders end in the path separator or are
// empty (no candidate).
QString ownTaskFolder(const QString& programFolder, const QString& documentsFolder);

// The own-tasks window: saves the main window's board to a bitmap file that
// also keeps its bands (as a pupil's bands, or with "Lehrer" ticked as a
// teacher's task figure) and opens one back onto it. Created hidden at start-up, hidden (never
// destroyed) when closed. Its controls are made when it is first shown.
class OwnTasksWindow : public QWidget {
    Q_OBJECT
public:
    OwnTasksWindow(OwnTasksHost* host, const Services& services, QWidget* parent = nullptr);

    // The folder of the running program, ending in the path separator.
    QString ProgramFolder;

    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPlainTextEdit* Memo2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button2 = nullptr;
    // Ticked: the bands saved are the task's figure, as a teacher sets a task.
    QCheckBox* CheckBox1 = nullptr;

    // What a teacher's task asks, shown below while "Lehrer" is ticked: the
    // area (in units, or as a share of the board), the perimeter, the
    // number of corners (0: not asked) and a closed band. Empty fields ask
    // nothing.
    QLabel* AreaLabel = nullptr;
    QLineEdit* AreaEdit = nullptr;
    QComboBox* AreaKindBox = nullptr; // 0 units, 1 a share of the board
    QLabel* PerimeterLabel = nullptr;
    QLineEdit* PerimeterEdit = nullptr;
    QLabel* CornersLabel = nullptr;
    QSpinBox* CornersBox = nullptr;
    QCheckBox* ClosedBox = nullptr;

    // The series the task opened or saved last belongs to (the own tasks of
    // its folder, in the order of their names), shown below when it has
    // two tasks or more.
    QPushButton* PreviousButton = nullptr;
    QLabel* SeriesLabel = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* PrintWorksheetButton = nullptr;
    QPushButton* WorksheetPdfButton = nullptr;
    const TaskSeries::Position& series() const { return m_series; }

    void setVisible(bool visible) override;

    void FormCreate();
    // Each time the window becomes active: its texts follow the main
    // window's language.
    void FormActivate();
    // Each time the window is hidden.
    void FormHide();
    // "speichern", "öffnen", "OK".
    void Button1Click();
    void Button2Click();
    void Button3Click();
    // "vorige Aufgabe", "nächste Aufgabe": opens the series' task before or
    // after the one opened last, as "öffnen" opens a file.
    void PreviousButtonClick();
    void NextButtonClick();
    // The series' worksheet printed, or saved as PDF.
    void PrintWorksheetButtonClick();
    void WorksheetPdfButtonClick();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the controls if they are not made yet; showing the window does.
    void ensureControls();
    QString taskFolder() const;
    // Opens a chosen file onto the board, as "öffnen" does after its dialog.
    void openFile(const QString& name);
    // The series of a file opened or saved; the window's lower rows follow.
    void followSeries(const QString& file);
    // Shows the target's fields and the series' row as far as they apply.
    void arrangeRows();
    void applyTargetTexts(Language language);
    // In a language written from right to left the controls stand mirrored
    // within the window, as the main window's do; the picture behind them
    // is not mirrored.
    void followDirection();
    void showTarget(const std::optional<OwnTaskFile::Target>& target);

    TaskSeries::Position m_series;

    OwnTasksHost* Form1;
    Services m_services;
    bool m_placed = false;
    // The width the controls are mirrored within; 0 while they stand at
    // their places for left to right.
    int m_mirroredWithin = 0;
};
