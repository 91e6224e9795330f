// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/texts/language.h"
#include "model/texts/user_store.h"

#include <QRadioButton>

#include <exception>

void PinboardPanel::FormCreate()
{
    // A stored value that cannot be read is reported only after the rest of
    // start-up has run, so the window still opens in German and the applier
    // rewrites the value as a proper integer.
    std::exception_ptr readError;
    try {
        UserStore store;
        if (store.valueExists(QStringLiteral("lng")))
            state.LanguageCode = store.readInteger(QStringLiteral("lng"));
    } catch (...) {
        readError = std::current_exception();
    }

    if (const std::optional<Language> stored = languageFromCode(state.LanguageCode))
        checkFromCode(*stored == Language::German ? RadioButton1 : RadioButton2);

    state.UndoPhase = 0;
    state.ClickCount = 0;
    state.TaskCode = 0;
    canvas().setPenWidth(3);
    canvas().setPenColor(QColor(0, 0, 255));
    state.UndoPhase = 1;
    CaptureBoard(state.UndoImageA);

    if (RadioButton1->isChecked())
        Button22Click();
    if (RadioButton2->isChecked())
        Button21Click();
    applyStoredOtherLanguage();

    // Qt composes every window off-screen already, so the board never
    // flickers; nothing is left to switch on as the last step.
    if (readError)
        std::rethrow_exception(readError);
}

void PinboardPanel::Button5Click()
{
    // The snapshots hold no cached copies besides their pixels in Qt, so
    // closing is all that is left: of the top-level window, which is the
    // window with the menu bar where there is one.
    window()->close();
}
