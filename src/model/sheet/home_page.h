// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

namespace HomePage {
// The address used when the per-user store names none.
inline QString defaultAddress()
{
    return QStringLiteral("https://www.velkorund.de/pinnwerk");
}

// HomePageAddress: the per-user store's value, or the built-in default.
QString address();

// The address as a web address to hand to the browser. Anything but an http
// or https address with a host is refused with PinnwerkError: the setting
// could otherwise name a local file or program, which opening would run.
QUrl checkedUrl(const QString& address);
} // namespace HomePage
