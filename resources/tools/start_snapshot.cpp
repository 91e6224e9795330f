// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the board's snapshot as it stands at start-up: the photograph with
// one white column added on the right, the size of the board image. The
// program carries it ready to show, so that taking the first snapshot at
// every start copies nothing.
//
//   start_snapshot PHOTOGRAPH.bmp SNAPSHOT.bmp
//
// The photograph must be a top-down 32-bit bitmap (BI_RGB); the snapshot is
// one too, its pixels 60 bytes into the file: the program's resource data
// puts a 4-byte length before the file, so there they lie 64 bytes from the
// start of the data, on a whole-pixel boundary.

#include "model/image/bmp_codec.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
int fail(const char* why)
{
    std::fprintf(stderr, "start_snapshot: %s\n", why);
    return 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return fail("usage: start_snapshot PHOTOGRAPH.bmp SNAPSHOT.bmp");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
        return fail("cannot read the photograph");
    const std::vector<unsigned char> photo((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    const auto header = BmpCodec::parse(photo.data(), photo.size());
    if (!header)
        return fail("the photograph is not a bitmap");
    const std::uint32_t offset = header->pixelOffset;
    if (offset < BmpCodec::kHeadersSize)
        return fail("the photograph's pixels overlap its headers");
    const std::int32_t width = header->width;
    if (header->bpp != 32 || header->compression != BmpCodec::kRgb || width <= 0 ||
        !header->topDown())
        return fail("the photograph is not a top-down 32-bit bitmap");
    const auto height = std::uint32_t(header->rows());
    const std::size_t rowBytes = std::size_t(width) * 4;
    if (offset + rowBytes * height > photo.size())
        return fail("the photograph is cut short");
    // The program shows both pictures as 32-bit RGB straight from these
    // bytes, which needs 0xFF in every pixel's fourth byte.
    for (std::size_t at = offset + 3; at < offset + rowBytes * height; at += 4)
        if (photo[at] != 0xFF)
            return fail("a pixel of the photograph does not end in 0xFF");

    constexpr std::uint32_t kGap = 60 - BmpCodec::kHeadersSize;
    const std::uint32_t outWidth = std::uint32_t(width) + 1;
    // Top-down, as the photograph, and at its resolution.
    BmpCodec::Header snapshot = BmpCodec::describe(std::int32_t(outWidth), header->height, 32,
                                                   outWidth * 4 * height, 0, kGap);
    snapshot.xPixelsPerMetre = header->xPixelsPerMetre;
    snapshot.yPixelsPerMetre = header->yPixelsPerMetre;
    const auto headers = BmpCodec::write(snapshot);
    std::vector<unsigned char> out(headers.begin(), headers.end());
    out.resize(snapshot.pixelOffset, 0);
    for (std::uint32_t y = 0; y < height; ++y) {
        const auto row = photo.begin() + std::ptrdiff_t(offset + y * rowBytes);
        out.insert(out.end(), row, row + std::ptrdiff_t(rowBytes));
        out.insert(out.end(), 4, 0xFF); // white, nothing of the board
    }
    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    file.close();
    if (!file)
        return fail("cannot write the snapshot");
    return 0;
}
