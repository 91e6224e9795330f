// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/sheet/home_page.h"

#include "model/errors.h"
#include "model/texts/user_store.h"

namespace HomePage {
// Reads the homepage setting and turns an address into a web URL; reading checks nothing, so the
// text goes through checkedUrl before it is opened.
QString address()
{
    return UserStore().readText(QStringLiteral("HomePageAddress"), defaultAddress());
}

QUrl checkedUrl(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // An address without a scheme is refused too, and the message quotes it as given, untrimmed.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Die Homepage-Adresse „%1“ wird nicht geöffnet: nur "
                                        "Adressen mit http:// oder https:// sind erlaubt"),
            {address});
    return url;
}
} // namespace HomePage
