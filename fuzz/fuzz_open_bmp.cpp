// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as an own task named .bmp: opened, drawn on, saved.
#include "open_path.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    OpenPath::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OpenPath::run("bmp", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
