#pragma once

#include "model/texts/language.h"

#include <QByteArray>
#include <QHash>
#include <QMainWindow>

class QAction;
class QActionGroup;
class QMenu;
class MenuHost;
class ManualDialog;

// The program's top-level window: the menu bar above the main window's
// client area, which it shows unchanged as its central widget. Every entry
// works the window's own controls and handlers, as their buttons do,
// through what MenuHost offers. The window keeps its host's widget but does
// not own it: whoever made the host deletes it.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(MenuHost* host, QWidget* parent = nullptr);
    ~MainWindow() override;

    // An entry or menu by its object name ("actionUndo", "menuEdit").
    QAction* action(const char* name) const;
    QMenu* menu(const char* name) const;
    // The manual, made when first opened.
    ManualDialog* manual() const { return m_manual; }

    // The texts in the window's language: German while "Deutsch" is
    // checked, English while "English" is.
    void applyMenuTexts();
    // Which entries can be used now, from the window's state.
    void updateStates();

    // The entries' handlers beside those of the window's controls.
    void ExportPngClick();
    void ScaleClick(int percent);
    void ManualClick();
    void AboutClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void takeOverShortcuts();
    Language language() const;

    MenuHost* m_host;
    QWidget* m_form;
    ManualDialog* m_manual = nullptr;
    QActionGroup* m_scales = nullptr;
    QActionGroup* m_languages = nullptr;
    QActionGroup* m_boards = nullptr;
    // The entries and menus by their object names, kept as they are made:
    // the states are brought up to date at every change of the window.
    QHash<QByteArray, QAction*> m_actions;
    QHash<QByteArray, QMenu*> m_menus;
    int m_scaleAtStart = 100;
};
