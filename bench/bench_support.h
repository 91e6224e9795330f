// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every benchmark program that drives the main window shares: the Qt
// application on the offscreen platform, a store of its own, and one main
// window whose messages and dialogs never block.

class PinboardPanel;
struct Services;

namespace Bench {
// Messages printed on stderr and dialogs cancelled, for a window of its own.
Services quietServices();

// The running main window, created and shown on first use.
PinboardPanel& form();

// The benchmark programs' main: Qt first, then Google Benchmark.
int run(int argc, char** argv);
} // namespace Bench
