// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Messages;
class Dialogs;
class UrlOpener;
class SheetPrinter;

// What the windows need from outside: the real ones in the program, recording
// and scripted ones in the tests.
struct Services {
    Messages* messages = nullptr;
    Dialogs* dialogs = nullptr;
    UrlOpener* urlOpener = nullptr;
    SheetPrinter* printer = nullptr;
};
