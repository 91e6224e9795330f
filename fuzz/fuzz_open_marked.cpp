// SPDX-License-Identifier: GPL-3.0-or-later
// Own tasks that keep their board in the bitmap header: the first byte
// says what the header's two board fields hold, the rest is the file. A
// byte below the number of kinds marks the file with that kind, as the
// program saves it; up to 127 it writes the mark with that byte as the
// kind's number, known or not; above, the fields stay as the bytes have
// them.
#include "open_path.h"

#include "model/board/board_kind.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    OpenPath::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    QByteArray file(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const std::size_t choice = data[0];
    const auto& kinds = BoardKind::all();
    if (choice < kinds.size()) {
        BoardKind::markBitmapFile(file, *kinds[choice]);
    } else if (choice < 128 && file.size() >= 14) {
        file[6] = char(BoardKind::kFileMagic & 0xff);
        file[7] = char(BoardKind::kFileMagic >> 8);
        file[8] = char(choice);
        file[9] = '\0';
    }
    OpenPath::run("bmp", file);
    return 0;
}
