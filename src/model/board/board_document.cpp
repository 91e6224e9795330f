#include "model/board/board_document.h"

#include "model/image/canvas.h"

#include <algorithm>
#include <map>

namespace {
// Whether an edit left an operation as it was: only band lines and fills are
// ever changed in place.
bool sameOperation(const BoardDocument::Operation& a, const BoardDocument::Operation& b)
{
    if (a.index() != b.index())
        return false;
    if (const auto* x = std::get_if<BoardDocument::Segment>(&a)) {
        const auto& y = std::get<BoardDocument::Segment>(b);
        return x->from == y.from && x->to == y.to && x->colour == y.colour && x->width == y.width;
    }
    if (const auto* x = std::get_if<BoardDocument::Fill>(&a)) {
        const auto& y = std::get<BoardDocument::Fill>(b);
        return x->band == y.band && x->colour == y.colour;
    }
    return true;
}
} // namespace

int BoardDocument::operationCount() const
{
    return m_head ? m_head->count : 0;
}

void BoardDocument::append(Operation operation)
{
    auto node = std::make_shared<Node>();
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
    append(Reset{base.format() == Canvas::kFormat ? base : base.convertToFormat(Canvas::kFormat)});
}

void BoardDocument::removeLast()
{
    if (m_head)
        m_head = m_head->previous;
    if (!m_head)
        m_size = QSize();
}

std::vector<const BoardDocument::Operation*> BoardDocument::operations() const
{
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
    std::map<int, bool> filled;
    for (const Operation* operation : operations()) {
        if (const auto* fill = std::get_if<Fill>(operation)) {
            filled[fill->band] = true;
            continue;
        }
        const auto* segment = std::get_if<Segment>(operation);
        if (!segment || segment->kind != Segment::Kind::Band)
            continue;
        auto found = index.find(segment->band);
        if (found == index.end()) {
            found = index.emplace(segment->band, list.size()).first;
            Band band;
            band.id = segment->band;
            band.colour = segment->colour;
            band.width = segment->width;
            band.snapped = segment->snapped;
            band.filled = filled[segment->band];
            band.vertices.push_back(segment->from);
            list.push_back(std::move(band));
        }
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
        // A fill needs its band's corners; render() draws it.
        QRect operator()(const Fill&) const { return {}; }
    };
    return std::visit(Visitor{canvas}, operation);
}

QImage BoardDocument::render() const
{
    // From the newest kept picture (or the reset) on.
    std::vector<const Node*> pending;
    const Node* start = nullptr;
    for (const Node* node = m_head.get(); node; node = node->previous.get()) {
        if (!node->rendered.isNull() || std::holds_alternative<Reset>(node->operation)) {
            start = node;
            break;
        }
        pending.push_back(node);
    }
    Canvas canvas;
    if (start && !start->rendered.isNull())
        canvas.setBitmap(start->rendered);
    else if (start)
        apply(start->operation, canvas);
    else
        for (const Operation* operation : operations())
            apply(*operation, canvas); // a chain without a reset, as tests build
    if (!start)
        return canvas.bitmap();

    // The newest checkpoint on the way keeps its picture, so that the next
    // undo starts from it, and every sixteenth one, so that walking further
    // back never replays much more: a few copies for a render, not one for
    // every checkpoint.
    const Node* keep = nullptr;
    for (const Node* node : pending)
        if (node->count % kCheckpoint == 0) {
            keep = node;
            break;
        }
    std::optional<std::vector<Band>> bandsForFills;
    for (auto node = pending.rbegin(); node != pending.rend(); ++node) {
        if (const auto* fill = std::get_if<Fill>(&(*node)->operation)) {
            if (!bandsForFills)
                bandsForFills = bands();
            for (const Band& band : *bandsForFills)
                if (band.id == fill->band)
                    drawFill(band, fill->colour, canvas);
        } else {
            apply((*node)->operation, canvas);
        }
        if (*node == keep || (*node)->count % (16 * kCheckpoint) == 0)
            (*node)->rendered = canvas.bitmap();
    }
    return canvas.bitmap();
}

QRect BoardDocument::drawFill(const Band& band, QRgb colour, Canvas& canvas)
{
    std::vector<QPoint> corners = band.vertices;
    if (corners.size() < 4 || corners.front() != corners.back())
        return {}; // only a closed band has an inside
    corners.pop_back();
    QColor translucent = QColor::fromRgb(colour);
    translucent.setAlpha(kFillAlpha);
    return canvas.fillPolygon(corners, translucent);
}

std::optional<BoardDocument::Band> BoardDocument::band(int id) const
{
    for (Band& band : bands())
        if (band.id == id)
            return std::move(band);
    return std::nullopt;
}

BoardDocument BoardDocument::edited(
    const std::function<bool(Operation&, std::vector<Operation>& before)>& edit) const
{
    const std::vector<const Operation*> list = operations();
    std::vector<Operation> rebuilt;
    size_t first = list.size(); // the first operation the edit changed
    for (size_t i = 0; i < list.size(); ++i) {
        Operation operation = *list[i];
        std::vector<Operation> before;
        const bool keep = edit(operation, before);
        const bool changed = !keep || !before.empty() || !sameOperation(operation, *list[i]);
        if (first == list.size() && !changed)
            continue;
        if (first == list.size())
            first = i;
        for (Operation& put : before)
            rebuilt.push_back(std::move(put));
        if (keep)
            rebuilt.push_back(std::move(operation));
    }
    if (first == list.size())
        return *this;
    BoardDocument result = *this;
    // Back to the operation before the first change, then on with the new ones.
    for (size_t i = list.size(); i > first; --i)
        result.m_head = result.m_head->previous;
    for (Operation& operation : rebuilt)
        result.append(std::move(operation));
    return result;
}

BoardDocument BoardDocument::withVertexMoved(int band, int vertex, QPoint to) const
{
    const std::optional<Band> found = this->band(band);
    if (!found || vertex < 0 || vertex >= int(found->vertices.size()))
        return *this;
    const int last = int(found->vertices.size()) - 1;
    const bool closed = last >= 3 && found->vertices.front() == found->vertices.back();
    const auto moves = [&](int index) {
        return index == vertex ||
               (closed && (vertex == 0 || vertex == last) && (index == 0 || index == last));
    };
    // Walks the band's lines as bands() counts its corners.
    int at = -1;
    QPoint current;
    return edited([&](Operation& operation, std::vector<Operation>& before) {
        // The band's fill takes its shape from the band's corners: it is
        // made anew with them, so that no picture kept of the old shape is
        // taken for the new one.
        if (const auto* fill = std::get_if<Fill>(&operation); fill && fill->band == band) {
            before.push_back(*fill);
            return false;
        }
        auto* segment = std::get_if<Segment>(&operation);
        if (!segment || segment->kind != Segment::Kind::Band || segment->band != band)
            return true;
        if (at < 0) {
            at = 0;
            current = segment->from;
        }
        const int fromIndex = at;
        if (segment->to != current) {
            ++at;
            current = segment->to;
        }
        if (moves(fromIndex))
            segment->from = to;
        if (moves(at))
            segment->to = to;
        return true;
    });
}

BoardDocument BoardDocument::withoutBand(int band) const
{
    return edited([band](Operation& operation, std::vector<Operation>&) {
        if (const auto* segment = std::get_if<Segment>(&operation))
            return !(segment->kind == Segment::Kind::Band && segment->band == band);
        if (const auto* fill = std::get_if<Fill>(&operation))
            return fill->band != band;
        return true;
    });
}

BoardDocument BoardDocument::withFill(int band, std::optional<QRgb> colour) const
{
    bool placed = false;
    return edited([&](Operation& operation, std::vector<Operation>& before) {
        if (const auto* fill = std::get_if<Fill>(&operation))
            return fill->band != band; // the old fill gives way
        const auto* segment = std::get_if<Segment>(&operation);
        if (colour && !placed && segment && segment->kind == Segment::Kind::Band &&
            segment->band == band) {
            before.push_back(Fill{band, *colour});
            placed = true;
        }
        return true;
    });
}

BoardDocument::Patch changedPixels(const QImage& before, const QImage& after)
{
    BoardDocument::Patch patch;
    if (before.size() != after.size() || after.isNull())
        return patch;
    const int w = after.width();
    int minX = w, maxX = -1, minY = after.height(), maxY = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int x = 0;
        while (x < w && a[x] == b[x])
            ++x;
        if (x == w)
            continue;
        int last = w - 1;
        while (a[last] == b[last])
            --last;
        minX = std::min(minX, x);
        maxX = std::max(maxX, last);
        minY = std::min(minY, y);
        maxY = y;
    }
    if (maxX < 0)
        return patch;
    const QRect box(QPoint(minX, minY), QPoint(maxX, maxY));
    patch.at = box.topLeft();
    patch.pixels = QImage(box.size(), QImage::Format_ARGB32);
    for (int y = 0; y < box.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(box.y() + y)) + box.x();
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(box.y() + y)) + box.x();
        auto* out = reinterpret_cast<QRgb*>(patch.pixels.scanLine(y));
        for (int x = 0; x < box.width(); ++x)
            out[x] = a[x] == b[x] ? 0u : (b[x] | 0xff000000u);
    }
    return patch;
}
