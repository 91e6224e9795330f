#pragma once

#include <QString>
#include <QWidget>

#include <functional>

#include "model/tasks/own_task_file.h"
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
};
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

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

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the controls if they are not made yet; showing the window does.
    void ensureControls();
    QString taskFolder() const;

    OwnTasksHost* Form1;
    Services m_services;
    bool m_placed = false;
};
