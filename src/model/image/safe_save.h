// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/language.h"

#include <QByteArray>
#include <QString>

// Every file the program writes (own tasks, the PNG picture of the board,
// the protocol sheet, the screenshot) is written here, as a whole: into a
// new file beside the old one, flushed to disk, then renamed into its
// place, so that a failure at any point leaves the old file as it was and
// no new file behind.
//
// Only regular files are written. A path that names a folder, a pipe, a
// device or a socket, or symbolic links that end in one of them or form a
// loop, is refused before anything is written: renaming would put a plain
// file in the place of a device, and opening a pipe would wait for a
// reader. A symbolic link to a regular file (or to a name not yet taken)
// is followed, and the file it names is replaced; the link stays.
namespace SafeSave {
// Why nothing may be saved at the path, in the language given; empty when
// it names a regular file, a link to one, or nothing yet. Paths are the
// system's bytes, so that a name that is no UTF-8 works as well.
QString refusal(const QByteArray& nativePath, Language language = Language::German);
QString refusal(const QString& path, Language language = Language::German);

// Writes the bytes. Returns the refusal or the system's reason for a
// failure, empty on success.
QString save(const QByteArray& nativePath, const QByteArray& bytes,
             Language language = Language::German);
} // namespace SafeSave

// The same for a path as Qt names files.
QString saveWhole(const QString& path, const QByteArray& bytes,
                  Language language = Language::German);
