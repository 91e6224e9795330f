#include "model/image/flood_fill.h"

#include "model/errors.h"

#include <algorithm>

namespace FloodFill {
namespace {

// A run of row `y - dy` that is already filled; row `y` next to it is to be
// explored (Heckbert's seed fill).
struct Segment {
    int y;
    int xl;
    int xr;
    int dy;
};

// Runs the span fill and hands every newly found run (y, x1, x2) to `onRun`.
// The visited mask keeps the fill from re-reading pixels it has painted,
// which may have taken the border colour.
template <typename OnRun>
QRect spanFill(const QImage& image, QPoint seed, QRgb border, std::vector<std::uint8_t>& mask,
               OnRun onRun)
{
    if (image.format() != QImage::Format_RGB32)
        throw PinnwerkError(QStringLiteral("Füllen braucht ein 32-Bit-Bild"));
    const int w = image.width();
    const int h = image.height();
    mask.assign(size_t(w) * size_t(h), 0);
    if (!image.rect().contains(seed))
        return {};

    const uchar* bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    const QRgb key = border & 0xffffff;
    auto row = [&](int y) { return reinterpret_cast<const QRgb*>(bits + y * stride); };
    if ((row(seed.y())[seed.x()] & 0xffffff) == key)
        return {};

    int minX = w, maxX = -1, minY = h, maxY = -1;
    std::vector<Segment> stack;
    stack.reserve(256);
    auto push = [&](int y, int xl, int xr, int dy) {
        if (y + dy >= 0 && y + dy < h)
            stack.push_back({y, xl, xr, dy});
    };
    push(seed.y(), seed.x(), seed.x(), 1);
    push(seed.y() + 1, seed.x(), seed.x(), -1);

    while (!stack.empty()) {
        const Segment s = stack.back();
        stack.pop_back();
        const int y = s.y + s.dy;
        const int x1 = s.xl;
        const int x2 = s.xr;
        const int dy = s.dy;
        const QRgb* pixels = row(y);
        std::uint8_t* seen = mask.data() + size_t(y) * size_t(w);
        auto inside = [&](int x) { return !seen[x] && (pixels[x] & 0xffffff) != key; };
        auto run = [&](int from, int to) {
            onRun(y, from, to);
            minX = std::min(minX, from);
            maxX = std::max(maxX, to);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        };

        int x = x1;
        for (; x >= 0 && inside(x); --x)
            seen[x] = 1;
        int l = 0;
        bool pending = false; // a run starting at l is open
        if (x < x1) {
            l = x + 1;
            if (l < x1)
                push(y, l, x1 - 1, -dy); // leak on the left
            x = x1 + 1;
            pending = true;
        }
        while (true) {
            if (pending) {
                for (; x < w && inside(x); ++x)
                    seen[x] = 1;
                run(l, x - 1);
                push(y, l, x - 1, dy);
                if (x > x2 + 1)
                    push(y, x2 + 1, x - 1, -dy); // leak on the right
            }
            for (++x; x <= x2 && !inside(x); ++x) {
            }
            if (x > x2)
                break;
            l = x;
            pending = true;
        }
    }
    if (maxX < 0)
        return {};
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
    spanFill(image, seed, border, mask, [](int, int, int) {});
    return mask;
}

QRect fill(QImage& image, QPoint seed, QRgb border, const Brush& brush)
{
    if (image.format() != QImage::Format_RGB32)
        throw PinnwerkError(QStringLiteral("Füllen braucht ein 32-Bit-Bild"));
    // Detach once before the fill reads the bits it will write.
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const QRgb color = brush.color | 0xff000000;
    const bool solid = brush.pattern == Brush::Pattern::Solid;
    std::vector<std::uint8_t> mask;
    return spanFill(image, seed, border, mask, [&](int y, int x1, int x2) {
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
