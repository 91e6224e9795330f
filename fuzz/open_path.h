// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The own-task open path as the program runs it: the real main and own-task
// windows on the offscreen platform, the open dialog answered with the fuzzed
// file, a band drawn on what was opened and the board saved again.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace OpenPath {
// Once per process: the application object, a temporary folder for the
// files and the per-user store, removed again when the process ends.
void initialize(int* argc, char*** argv);

// Writes `content` to a file with the given extension, opens it onto the
// board, draws a band and saves the board. Every input starts alike: fresh
// windows on an empty store, so on the 5 x 5 board with nothing drawn and
// nothing in the history. Aborts when the program breaks one of its
// promises (a failed save, a saved file that does not read back or forgets
// its board, a board of the wrong size or format, a refused file that
// changed the board or its kind).
void run(const char* extension, const QByteArray& content);
} // namespace OpenPath
