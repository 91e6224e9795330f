// SPDX-License-Identifier: GPL-3.0-or-later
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
    // The window size applies at once: the window shows at that size, its
    // content scaled to it.
    void ScaleClick(int percent);
    // Full screen on and off (F11; Esc leaves it).
    void FullScreenClick();
    void ResultsPanelClick();
    void ManualClick();
    void AboutClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    // The window at its size for `percent`, the menus' text with it.
    void applyScale(int percent);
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
    int m_scale = 100;
    // Full screen was entered from a maximised window.
    bool m_wasMaximized = false;
    // How much wider the window became for the results beside the board.
    int m_grownForResults = 0;
    QAction* m_leaveFullScreen = nullptr;
};
