// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/image/bmp_codec.h"

#include <tuple>

namespace BmpCodec {
namespace {
// Turns the first bytes of a bitmap file into a Header and a Header back into bytes. All numbers
// are little-endian and pass through byte-wise helpers, so neither the host's byte order nor the
// alignment of the data matters. The reader uses fixed offsets, while the writer advances one
// cursor, so both must agree on the layout.
std::uint16_t get16(const unsigned char* at)
{
    return std::uint16_t(at[0] | at[1] << 8);
}

std::uint32_t get32(const unsigned char* at)
{
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more would
    // reach the sign bit. Bytes 36 04 00 00 give 0x436, or 1078.
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

// The cursor is taken by reference and left behind the value, so successive calls lay fields end
// to end.
void put16(unsigned char*& at, std::uint16_t value)
{
    *at++ = static_cast<unsigned char>(value);
    *at++ = static_cast<unsigned char>(value >> 8);
}

void put32(unsigned char*& at, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        *at++ = static_cast<unsigned char>(value >> shift);
}

// Equality compares just what is tied here; a field added to Header must be added too, or
// differences in it go unnoticed.
auto fields(const Header& h)
{
    return std::tie(h.fileSize, h.pixelOffset, h.infoSize, h.width, h.height, h.planes, h.bpp,
                    h.compression, h.imageSize, h.xPixelsPerMetre, h.yPixelsPerMetre, h.coloursUsed,
                    h.coloursImportant);
}
} // namespace

bool Header::operator==(const Header& other) const
{
    return fields(*this) == fields(other);
}

std::optional<Header> parse(const void* data, std::size_t size)
{
    const auto* b = static_cast<const unsigned char*>(data);
    // The four extra bytes are the information header's size, which must be readable before its
    // kind is known.
    if (size < kFileHeaderSize + 4 || b[0] != 'B' || b[1] != 'M')
        return std::nullopt;
    Header h;
    h.fileSize = get32(b + 2);
    h.pixelOffset = get32(b + 10);
    h.infoSize = get32(b + 14);
    const unsigned char* info = b + kFileHeaderSize;
    if (h.infoSize == kCoreHeaderSize) {
        // A core header ends at byte 26, so it needs its own, shorter length check.
        if (size < kFileHeaderSize + kCoreHeaderSize)
            return std::nullopt;
        h.width = get16(info + 4);
        h.height = get16(info + 6); // always bottom-up
        h.planes = get16(info + 8);
        h.bpp = get16(info + 10);
        return h;
    }
    // Compared unsigned, so a huge announced size is not taken for a negative one.
    if (h.infoSize < std::uint32_t(kInfoHeaderSize) || size < std::size_t(kHeadersSize))
        return std::nullopt;
    h.width = std::int32_t(get32(info + 4));
    h.height = std::int32_t(get32(info + 8));
    h.planes = get16(info + 12);
    h.bpp = get16(info + 14);
    h.compression = get32(info + 16);
    h.imageSize = get32(info + 20);
    h.xPixelsPerMetre = std::int32_t(get32(info + 24));
    h.yPixelsPerMetre = std::int32_t(get32(info + 28));
    h.coloursUsed = get32(info + 32);
    h.coloursImportant = get32(info + 36);
    return h;
}

Header describe(std::int32_t width, std::int32_t height, int bpp, std::uint32_t imageSize,
                std::uint32_t colours, std::uint32_t gap)
{
    Header h;
    // With 256 colours and no gap, the pixels start at 54 + 1024 = 1078.
    h.pixelOffset = kHeadersSize + 4 * colours + gap;
    h.fileSize = h.pixelOffset + imageSize;
    h.infoSize = kInfoHeaderSize;
    h.width = width;
    h.height = height;
    h.planes = 1;
    h.bpp = std::uint16_t(bpp);
    h.imageSize = imageSize;
    h.xPixelsPerMetre = k72Dpi;
    h.yPixelsPerMetre = k72Dpi;
    h.coloursUsed = colours;
    return h;
}

std::array<unsigned char, kHeadersSize> write(const Header& h)
{
    std::array<unsigned char, kHeadersSize> bytes{};
    unsigned char* at = bytes.data();
    *at++ = 'B';
    *at++ = 'M';
    // From here the order of calls is the file layout; with the two letters they fill exactly 54
    // bytes.
    put32(at, h.fileSize);
    put32(at, 0); // reserved
    put32(at, h.pixelOffset);
    put32(at, kInfoHeaderSize);
    put32(at, std::uint32_t(h.width));
    put32(at, std::uint32_t(h.height));
    put16(at, h.planes);
    put16(at, h.bpp);
    put32(at, h.compression);
    put32(at, h.imageSize);
    put32(at, std::uint32_t(h.xPixelsPerMetre));
    put32(at, std::uint32_t(h.yPixelsPerMetre));
    put32(at, h.coloursUsed);
    put32(at, h.coloursImportant);
    return bytes;
}
} // namespace BmpCodec
