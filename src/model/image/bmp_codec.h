// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// The headers of a Windows bitmap file, read and written in one place for
// the program and for the tools that make or break bitmaps. Standard C++
// only, so that the build-time tools need no Qt.
namespace BmpCodec {
constexpr int kFileHeaderSize = 14;
constexpr int kCoreHeaderSize = 12; // the old OS/2 header: 16-bit sizes
constexpr int kInfoHeaderSize = 40; // and every later header, which begins with it
constexpr int kHeadersSize = kFileHeaderSize + kInfoHeaderSize;
constexpr std::uint32_t kRgb = 0;       // uncompressed
constexpr std::uint32_t kBitfields = 3; // uncompressed, channels given by masks
constexpr std::int32_t k72Dpi = 2835;   // pixels per metre

// The fields of the file header and the information header. A core header
// gives only sizes, planes and depth; the rest then stays 0.
struct Header {
    std::uint32_t fileSize = 0;
    std::uint32_t pixelOffset = 0; // from the file's start
    std::uint32_t infoSize = 0;    // size of the information header
    std::int32_t width = 0;
    std::int32_t height = 0; // negative: the top row comes first
    std::uint16_t planes = 0;
    std::uint16_t bpp = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t imageSize = 0; // bytes of pixel data; 0 is allowed for kRgb
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t coloursUsed = 0; // 0: all 2^bpp for a depth up to 8
    std::uint32_t coloursImportant = 0;

    // The number of rows, whichever way they run.
    std::int64_t rows() const { return height < 0 ? -std::int64_t(height) : height; }
    bool topDown() const { return height < 0; }
    bool operator==(const Header& other) const;
};

// Reads the headers from the first `size` bytes of a file. Nothing unless
// they start with "BM" and hold a whole core header or a whole 40-byte
// information header (of a larger one only those 40 bytes are read; a
// header of any other size is unknown). The values are not checked against
// each other or against the file: that is for whoever uses them.
std::optional<Header> parse(const void* data, std::size_t size);

// The headers of a new uncompressed bitmap of `imageSize` bytes of pixels:
// after the headers come `colours` colour-table entries, then `gap` further
// bytes (masks, or padding that puts the pixels on a boundary), then the
// pixels. One plane, 72 dpi; change the fields before writing as needed.
Header describe(std::int32_t width, std::int32_t height, int bpp, std::uint32_t imageSize,
                std::uint32_t colours = 0, std::uint32_t gap = 0);

// The file header and a 40-byte information header, whatever `infoSize`
// says.
std::array<unsigned char, kHeadersSize> write(const Header& header);

// Bytes of one uncompressed row, padded to four bytes as the format wants.
constexpr std::int64_t rowBytes(std::int64_t width, int bpp)
{
    return (width * bpp + 31) / 32 * 4;
}
} // namespace BmpCodec
