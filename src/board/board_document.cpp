/*
 * Records a board as a chain of operations and plays it back on a canvas. Each node holds its
 * predecessor by shared pointer and is not altered once linked, so several chains can share their
 * older part. The chain runs from newest to oldest; operations turns it round into drawing order,
 * which bands and render both rely on. changedPixels stands apart and makes a patch out of two
 * pictures.
 */
#include "board/board_document.h"

#include "platform/canvas.h"

#include <algorithm>
#include <map>

int BoardDocument::operationCount() const
{
    return m_head ? m_head->count : 0;
}

void BoardDocument::append(Operation operation)
{
    auto node = std::make_shared<Node>();
    // Counted while m_head is still the predecessor; on an empty chain this gives 1. operations
    // sizes its list by this number, so it must match the chain's length.
    node->count = operationCount() + 1;
    node->operation = std::move(operation);
    node->previous = m_head;
    m_head = std::move(node);
}

void BoardDocument::reset(const QImage& base)
{
    // Nothing before a reset can show again, so the chain starts anew; band
    // ids go on counting, so that an id never names two bands.
    m_head.reset();
    m_size = base.size();
    // The reset becomes the first node, so a replay begins by giving the canvas the bitmap that
    // later operations draw on.
    append(Reset{base.format() == Canvas::kFormat ? base : base.convertToFormat(Canvas::kFormat)});
}

void BoardDocument::removeLast()
{
    // Does nothing on an empty document. Removing the only node leaves m_size as it was.
    if (m_head)
        m_head = m_head->previous;
}

std::vector<const BoardDocument::Operation*> BoardDocument::operations() const
{
    // The pointers lead into the nodes, so they hold only as long as some chain keeps those nodes
    // alive.
    std::vector<const Operation*> list(static_cast<size_t>(operationCount()));
    auto slot = list.rbegin();
    for (const Node* node = m_head.get(); node; node = node->previous.get())
        *slot++ = &node->operation;
    return list;
}

std::vector<BoardDocument::Band> BoardDocument::bands() const
{
    std::vector<Band> list;
    std::map<int, size_t> index;
    for (const Operation* operation : operations()) {
        const auto* segment = std::get_if<Segment>(operation);
        if (!segment || segment->kind != Segment::Kind::Band)
            continue;
        // Segments of different bands may alternate, so each is matched by id. A band keeps the
        // place of its first segment in the list, and its colour, width and snapping come from
        // that segment too.
        auto found = index.find(segment->band);
        if (found == index.end()) {
            found = index.emplace(segment->band, list.size()).first;
            Band band;
            band.id = segment->band;
            band.colour = segment->colour;
            band.width = segment->width;
            band.snapped = segment->snapped;
            band.vertices.push_back(segment->from);
            list.push_back(std::move(band));
        }
        // Presses at A, B, B and A arrive as A-A, A-B, B-B and B-A, and leave the vertices A, B,
        // A.
        Band& band = list[found->second];
        // A band's first press is its first vertex, drawn as a line of
        // length zero; a press on the pin the band is at adds no corner.
        if (segment->to != band.vertices.back())
            band.vertices.push_back(segment->to);
    }
    return list;
}

QRect BoardDocument::apply(const Operation& operation, Canvas& canvas)
{
    struct Visitor {
        Canvas& canvas;
        QRect operator()(const Reset& reset) const
        {
            canvas.setBitmap(reset.base);
            return canvas.clipRect();
        }
        QRect operator()(const Segment& segment) const
        {
            // Pen and start point are set anew for each segment, so the result does not depend on
            // what the operation before left behind.
            canvas.setPenColor(QColor::fromRgb(segment.colour));
            canvas.setPenWidth(segment.width);
            canvas.moveTo(segment.from);
            return canvas.lineTo(segment.to);
        }
        QRect operator()(const Patch& patch) const
        {
            return canvas.drawPatch(patch.at, patch.pixels);
        }
        QRect operator()(const Hatch& hatch) const
        {
            canvas.setBrush(QColor::fromRgb(hatch.brush), hatch.style);
            return canvas.floodFill(hatch.seed, QColor::fromRgb(hatch.border));
        }
        QRect operator()(const Picture& picture) const
        {
            canvas.copyFrom(picture.pixels);
            return canvas.clipRect();
        }
    };
    return std::visit(Visitor{canvas}, operation);
}

QImage BoardDocument::render() const
{
    Canvas canvas;
    // Oldest first, because a flood fill depends on the lines already drawn.
    for (const Operation* operation : operations())
        apply(*operation, canvas);
    return canvas.bitmap();
}

BoardDocument::Patch changedPixels(const QImage& before, const QImage& after)
{
    BoardDocument::Patch patch;
    // A patch with null pixels means that there is nothing to draw; callers test for that.
    // Pictures of different sizes give it too.
    if (before.size() != after.size() || after.isNull())
        return patch;
    const int w = after.width();
    // The bounds start inside out, so that the first differing row sets them all; maxX still at -1
    // afterwards means that no pixel differs.
    int minX = w, maxX = -1, minY = after.height(), maxY = -1;
    for (int y = 0; y < after.height(); ++y) {
        // Both pictures must have 32 bits per pixel, since the rows are read as QRgb.
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int x = 0;
        while (x < w && a[x] == b[x])
            ++x;
        if (x == w)
            continue;
        int last = w - 1;
        // Needs no lower bound: this row is known to differ at x, where the search stops at the
        // latest.
        while (a[last] == b[last])
            --last;
        minX = std::min(minX, x);
        maxX = std::max(maxX, last);
        minY = std::min(minY, y);
        maxY = y;
    }
    if (maxX < 0)
        return patch;
    // Both corners belong to the box: changes at (3,5) and (7,2) give (3,2) to (7,5), which is 5 x
    // 4 pixels.
    const QRect box(QPoint(minX, minY), QPoint(maxX, maxY));
    patch.at = box.topLeft();
    patch.pixels = QImage(box.size(), QImage::Format_ARGB32);
    for (int y = 0; y < box.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(box.y() + y)) + box.x();
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(box.y() + y)) + box.x();
        auto* out = reinterpret_cast<QRgb*>(patch.pixels.scanLine(y));
        // Alpha 0 marks an unchanged pixel, so a changed one is forced opaque to be told apart
        // from it.
        for (int x = 0; x < box.width(); ++x)
            out[x] = a[x] == b[x] ? 0u : (b[x] | 0xff000000u);
    }
    return patch;
}
