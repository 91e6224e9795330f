// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/language.h"

#include <QString>

#include <functional>
#include <optional>

class BoardHistory;
class BoardKind;
class QImage;
class QObject;
class QWidget;
struct Services;

// What the menu bar above the window needs of it, and nothing more.
class MenuHost {
public:
    // The window's own controls that menu entries work as a click does.
    enum class Control {
        Quit,
        EditBands,
        FillBand,
        RemoveBand,
        // "löschen", or "löschen rückgängig" where the window shows that in its place.
        Clear,
        Area,
        MeasureBand,
        GuideLines,
        HalfDiagonals,
        Hint,
    };

    // What the entries do with the picked band as a whole.
    enum class BandAction {
        Copy,
        Paste,
        Duplicate,
        TurnAnticlockwise,
        TurnClockwise,
        MirrorVertical,
        MirrorHorizontal,
        MirrorRising,
        MirrorFalling,
        MoveLeft,
        MoveRight,
        MoveUp,
        MoveDown,
        // The pin the band turns and mirrors around, and the band it is
        // compared with: chosen on the board.
        PivotHere,
        CompareWith,
    };

    virtual ~MenuHost() = default;

    // The window beneath the menu bar.
    virtual QWidget* hostWidget() = 0;
    virtual const Services& services() const = 0;
    // Runs a handler as the window runs its own.
    virtual void runGuarded(const std::function<void()>& handler) = 0;
    virtual Language language() const = 0;
    // The language menu's choice: German and English check their radio
    // buttons; the other languages are applied and kept beside them.
    virtual void chooseLanguage(Language language) = 0;

    // Clicks the control from code; an error of its handler comes out here.
    virtual void clickControl(Control control) = 0;
    virtual bool controlEnabled(Control control) const = 0;
    virtual QString controlText(Control control) const = 0;
    // Whether bands are picked instead of drawn ("Bänder bearbeiten" ticked).
    virtual bool editingBands() const = 0;
    // Whether a band on the board is picked.
    virtual bool bandPicked() const = 0;
    virtual void bandAction(BandAction action) = 0;
    // Whether a band was copied that can be pasted.
    virtual bool canPasteBand() const = 0;
    // Shows the line a mirror entry would mirror the picked band at; none
    // for nothing.
    virtual void showMirrorAxis(std::optional<BandAction> mirror) = 0;

    // The own-tasks window's "öffnen" and "speichern", when there is one.
    virtual bool hasOwnTasks() const = 0;
    virtual void openOwnTask() = 0;
    virtual void saveOwnTask() = 0;
    virtual void printSheet() = 0;
    virtual void saveSheetPdf() = 0;

    // Whether results are shown large beside the board instead of in boxes.
    virtual bool resultsBesideBoard() const = 0;
    virtual void setResultsBesideBoard(bool beside) = 0;

    virtual BoardHistory& history() = 0;
    virtual void UndoStep() = 0;
    virtual void RedoStep() = 0;
    virtual const BoardKind& boardKind() const = 0;
    virtual void chooseBoard(const BoardKind& kind) = 0;
    // The board's bitmap as it stands.
    virtual const QImage& boardBitmap() const = 0;

    // Calls `languageChanged` when the window's language changes, and
    // `statesChanged` when anything the entries' states show may have
    // changed, for as long as `receiver` lives.
    virtual void watchChanges(QObject* receiver, std::function<void()> languageChanged,
                              std::function<void()> statesChanged) = 0;
};
