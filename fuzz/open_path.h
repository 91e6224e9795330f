#pragma once

// The own-task open path as the program runs it: the real main and own-task
// windows on the offscreen platform, the open dialog answered with the fuzzed
// file, a band drawn on what was opened and the board saved again.

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace OpenPath {
// Once per process: the application object, the windows, a temporary folder
// for the files and a per-user store of its own.
void initialize(int* argc, char*** argv);

// Writes `content` to a file with the given extension, opens it onto the
// board, draws a band and saves the board. Aborts when the program breaks
// one of its promises (a failed save, a saved file that does not read back,
// a board of the wrong size or format).
void run(const char* extension, const std::uint8_t* data, std::size_t size);
} // namespace OpenPath
