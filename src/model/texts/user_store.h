// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// The per-user store of the program's settings: QSettings with organisation
// "Velkorund" and application "Pinnwerk" (on Windows the registry key
// HKEY_CURRENT_USER\Software\Velkorund\Pinnwerk, on Linux
// $XDG_CONFIG_HOME/Velkorund/Pinnwerk.conf). Each use opens the store
// afresh, as the window opens its key for every read and write.
//
// A store whose file is no plain file (a folder, a FIFO, a device, a
// socket) is never opened: it holds no values and cannot be written.
//
// Failures raise PinnwerkError with the window's own texts.
class UserStore {
public:
    static QString organisation() { return QStringLiteral("Velkorund"); }
    static QString application() { return QStringLiteral("Pinnwerk"); }

    bool valueExists(const QString& name) const;
    // Throws "Ungültiger Datentyp für '<name>'" for a value that is not a
    // 32-bit integer, or "Konnte Daten für '<name>' nicht holen" when the
    // stored data is longer than an integer's four bytes.
    std::int32_t readInteger(const QString& name) const;
    // Throws "Konnte Daten für '<name>' nicht setzen" when the store cannot
    // be written. A value the store already holds as written is left as it
    // is, and then even a store that cannot be written reports nothing.
    void writeInteger(const QString& name, std::int32_t value);

    QString readText(const QString& name, const QString& fallback) const;
};
