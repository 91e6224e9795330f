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

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {
std::uint32_t get32(const std::vector<unsigned char>& b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t get16(const std::vector<unsigned char>& b, std::size_t at)
{
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

void put32(std::vector<unsigned char>& b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void put16(std::vector<unsigned char>& b, std::uint16_t v)
{
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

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
    if (photo.size() < 54 || photo[0] != 'B' || photo[1] != 'M')
        return fail("the photograph is not a bitmap");
    const std::uint32_t offset = get32(photo, 10);
    if (offset < 54)
        return fail("the photograph's pixels overlap its headers");
    const auto width = std::int32_t(get32(photo, 18));
    const auto signedHeight = std::int32_t(get32(photo, 22));
    if (get16(photo, 28) != 32 || get32(photo, 30) != 0 || width <= 0 || signedHeight >= 0)
        return fail("the photograph is not a top-down 32-bit bitmap");
    const std::uint32_t height = std::uint32_t(-signedHeight);
    const std::size_t rowBytes = std::size_t(width) * 4;
    if (offset + rowBytes * height > photo.size())
        return fail("the photograph is cut short");
    // The program shows both pictures as 32-bit RGB straight from these
    // bytes, which needs 0xFF in every pixel's fourth byte.
    for (std::size_t at = offset + 3; at < offset + rowBytes * height; at += 4)
        if (photo[at] != 0xFF)
            return fail("a pixel of the photograph does not end in 0xFF");

    constexpr std::uint32_t kOffset = 60;
    const std::uint32_t outWidth = std::uint32_t(width) + 1;
    const std::uint32_t pixelBytes = outWidth * 4 * height;
    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, kOffset + pixelBytes);
    put32(out, 0);
    put32(out, kOffset);
    put32(out, 40);
    put32(out, outWidth);
    put32(out, std::uint32_t(signedHeight)); // top-down, as the photograph
    put16(out, 1);
    put16(out, 32);
    put32(out, 0); // BI_RGB
    put32(out, pixelBytes);
    put32(out, get32(photo, 38));
    put32(out, get32(photo, 42));
    put32(out, 0);
    put32(out, 0);
    out.resize(kOffset, 0);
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
