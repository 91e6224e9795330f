// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/image/flood_fill.h"

#include "model/errors.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace FloodFill {
namespace {

// A maximal run of pixels of one row that are not the border colour.
struct Run {
    int x1;
    int x2;
};

// Appends the runs of one row to `runs`. `words` is scratch space of one bit
// per pixel.
void splitRow(const QRgb* pixels, int width, QRgb key, std::vector<std::uint64_t>& words,
              std::vector<Run>& runs)
{
    std::fill(words.begin(), words.end(), 0);
    // A bit for every pixel of the border colour.
    int x = 0;
#if defined(__SSE2__)
    // Sixteen pixels at a time: compared, packed to one byte each, and their
    // sign bits gathered.
    const __m128i rgb = _mm_set1_epi32(0xffffff);
    const __m128i wanted = _mm_set1_epi32(int(key));
    auto equal = [&](int at) {
        const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + at));
        return _mm_cmpeq_epi32(_mm_and_si128(four, rgb), wanted);
    };
    for (; x + 16 <= width; x += 16) {
        const __m128i low = _mm_packs_epi32(equal(x), equal(x + 4));
        const __m128i high = _mm_packs_epi32(equal(x + 8), equal(x + 12));
        const auto bits = unsigned(_mm_movemask_epi8(_mm_packs_epi16(low, high)));
        words[size_t(x) >> 6] |= std::uint64_t(bits) << (x & 63);
    }
#endif
    for (; x < width; ++x)
        if ((pixels[x] & 0xffffff) == key)
            words[size_t(x) >> 6] |= std::uint64_t(1) << (x & 63);

    const int count = int(words.size());
    // The first pixel at or after `from` whose bit is `border`, or the width.
    auto next = [&](int from, bool border) {
        int word = from >> 6;
        if (word >= count)
            return width;
        std::uint64_t bits = border ? words[size_t(word)] : ~words[size_t(word)];
        bits &= ~std::uint64_t(0) << (from & 63);
        while (bits == 0) {
            if (++word >= count)
                return width;
            bits = border ? words[size_t(word)] : ~words[size_t(word)];
        }
        return std::min(width, (word << 6) + __builtin_ctzll(bits));
    };
    for (int start = next(0, false); start < width;) {
        const int end = next(start, true);
        runs.push_back({start, end - 1});
        start = next(end, false);
    }
}

// The region is found as a set of runs: each row is split into its maximal
// runs of pixels not of the border colour, two runs of neighbouring rows
// belong together when their columns overlap (4-connectedness), and the
// region is every run joined to the seed's. Everything walks the rows in
// order, and nothing painted is read, so a hatch in the border colour cannot
// stop the fill.
template <typename OnRun> QRect spanFill(const QImage& image, QPoint seed, QRgb border, OnRun onRun)
{
    if (image.format() != QImage::Format_RGB32)
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Füllen braucht ein 32-Bit-Bild"));
    if (!image.rect().contains(seed))
        return {};
    const int w = image.width();
    const int h = image.height();
    const QRgb key = border & 0xffffff;

    std::vector<Run> runs;
    runs.reserve(size_t(h) * 4);
    std::vector<int> rowStart(size_t(h) + 1);
    std::vector<std::uint64_t> words((size_t(w) + 63) / 64);
    for (int y = 0; y < h; ++y) {
        rowStart[size_t(y)] = int(runs.size());
        splitRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), w, key, words, runs);
    }
    rowStart[size_t(h)] = int(runs.size());

    // Union-find over the runs, the smaller index the root.
    std::vector<int> parent(runs.size());
    for (size_t i = 0; i < parent.size(); ++i)
        parent[i] = int(i);
    auto find = [&parent](int i) {
        while (parent[size_t(i)] != i) {
            parent[size_t(i)] = parent[size_t(parent[size_t(i)])];
            i = parent[size_t(i)];
        }
        return i;
    };
    for (int y = 1; y < h; ++y) {
        int i = rowStart[size_t(y - 1)];
        int j = rowStart[size_t(y)];
        const int iEnd = j;
        const int jEnd = rowStart[size_t(y + 1)];
        while (i < iEnd && j < jEnd) {
            const Run& above = runs[size_t(i)];
            const Run& below = runs[size_t(j)];
            if (above.x1 <= below.x2 && below.x1 <= above.x2) {
                const int a = find(i);
                const int b = find(j);
                if (a != b)
                    parent[size_t(std::max(a, b))] = std::min(a, b);
            }
            if (above.x2 < below.x2)
                ++i;
            else
                ++j;
        }
    }

    int seedRun = -1;
    for (int i = rowStart[size_t(seed.y())]; i < rowStart[size_t(seed.y()) + 1]; ++i)
        if (runs[size_t(i)].x1 <= seed.x() && seed.x() <= runs[size_t(i)].x2)
            seedRun = i;
    if (seedRun < 0)
        return {}; // the seed is on the border colour
    const int root = find(seedRun);

    int minX = w, maxX = -1, minY = h, maxY = -1;
    for (int y = 0; y < h; ++y)
        for (int i = rowStart[size_t(y)]; i < rowStart[size_t(y) + 1]; ++i) {
            if (find(i) != root)
                continue;
            const Run& run = runs[size_t(i)];
            onRun(y, run.x1, run.x2);
            minX = std::min(minX, run.x1);
            maxX = std::max(maxX, run.x2);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

} // namespace

bool paints(const Brush& brush, int x, int y)
{
    return brush.pattern == Brush::Pattern::Solid || (y & 7) == kHatchRow ||
           (x & 7) == kHatchColumn;
}

std::vector<std::uint8_t> region(const QImage& image, QPoint seed, QRgb border)
{
    std::vector<std::uint8_t> mask;
    if (image.format() == QImage::Format_RGB32)
        mask.assign(size_t(image.width()) * size_t(image.height()), 0);
    const size_t w = size_t(image.width());
    spanFill(image, seed, border, [&](int y, int x1, int x2) {
        std::fill(mask.begin() + qsizetype(size_t(y) * w + size_t(x1)),
                  mask.begin() + qsizetype(size_t(y) * w + size_t(x2) + 1), 1);
    });
    return mask;
}

QRect fill(QImage& image, QPoint seed, QRgb border, const Brush& brush)
{
    if (image.format() != QImage::Format_RGB32)
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Füllen braucht ein 32-Bit-Bild"));
    // Detach once before the fill reads the bits it will write.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const QRgb color = brush.color | 0xff000000;
    const bool solid = brush.pattern == Brush::Pattern::Solid;
    return spanFill(image, seed, border, [&](int y, int x1, int x2) {
        QRgb* pixels = reinterpret_cast<QRgb*>(bits + y * stride);
        if (solid || (y & 7) == kHatchRow) {
            std::fill(pixels + x1, pixels + x2 + 1, color);
            return;
        }
        for (int x = x1 + ((kHatchColumn - x1) & 7); x <= x2; x += 8)
            pixels[x] = color;
    });
}

} // namespace FloodFill
