// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/errors.h"
#include "model/sheet/home_page.h"
#include "widgets/outside_services.h"

void PinboardPanel::Button13Click()
{
    const QUrl url = HomePage::checkedUrl(HomePage::address());
    // Every click is a request of its own; nothing is kept of the browser.
    if (!m_services.urlOpener || !m_services.urlOpener->openUrl(url))
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Es konnte kein Browser für „%1“ gestartet werden"),
            {url.toDisplayString()});
}
