// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/language.h"

#include <exception>
#include <functional>

class Messages;

// Runs event handlers so that no exception crosses Qt's event loop.
//
// The outermost handler of an event shows an escaped error in the standard
// error box. A handler run from inside another one (a control clicked from
// code) keeps its error instead; the code that clicked the control picks it
// up with rethrowPending(), so the error ends the outer handler as well, as
// it would if the inner handler had been called directly.
class HandlerGuard {
public:
    explicit HandlerGuard(Messages& messages) : m_messages(messages) {}

    void run(const std::function<void()>& handler);
    void rethrowPending();
    // Runs after every outermost handler, whether it ended well or not.
    void setAfterEvent(std::function<void()> after) { m_after = std::move(after); }
    // The language the error box speaks; German until one is given.
    void setLanguage(std::function<Language()> language) { m_language = std::move(language); }

private:
    Messages& m_messages;
    int m_depth = 0;
    std::exception_ptr m_pending;
    std::function<void()> m_after;
    std::function<Language()> m_language;
};
