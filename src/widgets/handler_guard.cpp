// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/handler_guard.h"

#include "model/errors.h"
#include "model/texts/catalogue.h"
#include "widgets/messages.h"

namespace {
// Rethrowing is the way back from an exception_ptr to a typed exception that can be caught.
QString textOf(const std::exception_ptr& error, const Texts& texts)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return texts.error(e);
    } catch (...) {
        return texts.translate(PinnwerkError::kContext,
                               QT_TRANSLATE_NOOP("Errors", "Unbekannter Fehler"));
    }
}
} // namespace

void HandlerGuard::run(const std::function<void()>& handler)
{
    ++m_depth;
    std::exception_ptr error;
    try {
        handler();
    } catch (...) {
        error = std::current_exception();
    }
    --m_depth;

    // Example: handler A clicks a control whose handler B throws. B leaves at depth 1 and stores
    // its error; A leaves at depth 0 and shows it. The first stored error wins.
    if (m_depth > 0) {
        if (error && !m_pending)
            m_pending = error;
        return;
    }
    // An inner error that no caller picked up still belongs to this event.
    if (!error)
        std::swap(error, m_pending);
    m_pending = nullptr;
    if (m_after) {
        try {
            m_after();
        } catch (...) {
            // The handler's own error takes precedence over one from the after-event step.
            if (!error)
                error = std::current_exception();
        }
    }
    if (error)
        m_messages.error(
            withFullStop(textOf(error, textsIn(m_language ? m_language() : Language::German))));
}

void HandlerGuard::rethrowPending()
{
    if (!m_pending)
        return;
    // Cleared before the throw, so that an error the caller catches is not shown again when the
    // event ends.
    std::exception_ptr pending = m_pending;
    m_pending = nullptr;
    std::rethrow_exception(pending);
}
