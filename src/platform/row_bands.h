#pragma once

#include <QRect>

// Qt hands a fill of more rows than about a hundred to its thread pool and
// waits for it; the first such fill starts the pool's threads, which costs
// more than the drawing. Drawings made in bands of this many screen rows stay
// on the calling thread.
constexpr int kUnsplitRows = 48;

// Calls `draw` with each band of at most `rows` rows of `area`, from the top.
template <typename Draw>
void forEachRowBand(const QRect& area, int rows, Draw draw)
{
    for (int top = area.top(); top <= area.bottom(); top += rows)
        draw(QRect(area.left(), top, area.width(), qMin(rows, area.bottom() + 1 - top)));
}
