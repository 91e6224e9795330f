// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts/user_store.h"

#include "model/errors.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <limits>
#include <memory>

namespace {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// The files QSettings reads for the store: the application's and the
// organisation's, the user's own and the system's defaults.
QStringList storeFiles()
{
    QStringList files;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString organisation = folder + QLatin1Char('/') + UserStore::organisation();
        files << organisation + QLatin1Char('/') + UserStore::application() +
                     QStringLiteral(".conf")
              << organisation + QStringLiteral(".conf");
    }
    return files;
}

// A FIFO among them would block QSettings' open() for good, a device may
// never end, and a write would replace either with a plain file; a folder
// cannot be written. Any such file makes the store one that cannot be used.
bool usableFiles()
{
    for (const QString& file : storeFiles()) {
        const QFileInfo info(file);
        if (info.exists() && !info.isFile())
            return false;
    }
    return true;
}
#else
bool usableFiles()
{
    return true;
}
#endif

// Nothing when the store cannot be used: it then holds no values, and
// writing to it fails.
std::unique_ptr<QSettings> openStore()
{
    if (!usableFiles())
        return nullptr;
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       UserStore::organisation(), UserStore::application());
}

} // namespace

bool UserStore::valueExists(const QString& name) const
{
    const auto store = openStore();
    return store && store->contains(name);
}

std::int32_t UserStore::readInteger(const QString& name) const
{
    const auto store = openStore();
    if (!store)
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Konnte Daten für '%1' nicht holen"), {name});
    const QVariant value = store->value(name);
    bool ok = false;
    qlonglong number = 0;
    QString text;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        number = value.toLongLong(&ok);
        text = value.toString();
        break;
    default:
        // A text-only store (Linux) keeps every value as text: a whole
        // number in 32-bit range is an integer value, anything else is not.
        text = value.toString();
        number = text.toLongLong(&ok, 10);
        break;
    }
    if (ok && number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max())
        return std::int32_t(number);
    // The registry reports data longer than four bytes differently from a
    // value of the wrong type; a text of up to three characters (plus its
    // terminating zero) still fits into four bytes.
    if (text.size() > 3)
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Konnte Daten für '%1' nicht holen"), {name});
    throw PinnwerkError::catalogued(QT_TRANSLATE_NOOP("Errors", "Ungültiger Datentyp für '%1'"),
                                    {name});
}

void UserStore::writeInteger(const QString& name, std::int32_t value)
{
    const auto store = openStore();
    if (!store)
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Konnte Daten für '%1' nicht setzen"), {name});
    // A value the user's own store already holds as written is not written
    // again: every start writes the language back, and a write takes a lock
    // file and two flushes to disk, which on a slow disk outlast the rest of
    // start-up. Nor is it reported when the store cannot be written (a
    // centrally managed, read-only profile): nothing needs writing. Only the
    // user's own file counts, not the organisation's or the system's
    // defaults behind it. A store that does not read cleanly is written all
    // the same, so that its file is mended.
    store->setFallbacksEnabled(false);
    const bool held = store->status() == QSettings::NoError &&
                      store->value(name).toString() == QString::number(value);
    if (held)
        return;
    store->setValue(name, value);
    store->sync();
    // A format error speaks of the old file, which the write has just
    // replaced; only a value that did not arrive is a failed write.
    const bool written = store->status() == QSettings::NoError ||
                         (store->status() == QSettings::FormatError &&
                          openStore()->value(name).toString() == QString::number(value));
    if (!written)
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Konnte Daten für '%1' nicht setzen"), {name});
}

QString UserStore::readText(const QString& name, const QString& fallback) const
{
    const auto store = openStore();
    return store ? store->value(name, fallback).toString() : fallback;
}
