// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board/board_document.h"

#include "model/image/canvas.h"

#include <algorithm>
#include <list>
#include <map>
#include <unordered_map>

struct BoardDocument::Node {
    Operation operation;
    // Mutable only so that freeing a long chain can take it apart one node
    // at a time instead of recursing through it.
    mutable std::shared_ptr<const Node> previous;
    // The operation's place from the start of its chain, 1 for the first.
    int count = 1;
    // The first operation of the chain, and the newest one up to here that
    // carries a picture of its own (a reset, a patch, a picture).
    const Node* root = nullptr;
    const Node* lastPicture = nullptr;
    // Whether a picture of the board after this operation is kept.
    mutable bool kept = false;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();
};

namespace {
using Node = BoardDocument::Node;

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

const QImage* pictureOf(const BoardDocument::Operation& operation)
{
    if (const auto* reset = std::get_if<BoardDocument::Reset>(&operation))
        return &reset->base;
    if (const auto* patch = std::get_if<BoardDocument::Patch>(&operation))
        return &patch->pixels;
    if (const auto* picture = std::get_if<BoardDocument::Picture>(&operation))
        return &picture->pixels;
    return nullptr;
}

// The pictures of the board kept at checkpoints, for every document at
// once: a fixed number, the one used longest ago giving way to a new one.
class KeptPictures {
public:
    static KeptPictures& instance()
    {
        // Never destroyed: documents may outlive every other static object.
        static KeptPictures* const kept = new KeptPictures;
        return *kept;
    }

    const QImage* find(const Node* node)
    {
        const auto found = m_index.find(node);
        if (found == m_index.end())
            return nullptr;
        m_used.splice(m_used.begin(), m_used, found->second);
        return &found->second->second;
    }

    void keep(const Node* node, const QImage& picture)
    {
        if (find(node))
            return;
        m_used.emplace_front(node, picture);
        m_index.emplace(node, m_used.begin());
        node->kept = true;
        while (int(m_used.size()) > BoardDocument::kKeptPictures) {
            m_used.back().first->kept = false;
            m_index.erase(m_used.back().first);
            m_used.pop_back();
        }
    }

    void forget(const Node* node)
    {
        const auto found = m_index.find(node);
        if (found == m_index.end())
            return;
        m_used.erase(found->second);
        m_index.erase(found);
    }

    int count() const { return int(m_used.size()); }

private:
    using Entry = std::pair<const Node*, QImage>;
    std::list<Entry> m_used; // most recently used first
    std::unordered_map<const Node*, std::list<Entry>::iterator> m_index;
};
} // namespace

BoardDocument::Node::~Node()
{
    if (kept)
        KeptPictures::instance().forget(this);
    // The nodes only this one held are freed here, one after the other: a
    // recursion through a long chain would overflow the stack.
    std::shared_ptr<const Node> next = std::move(previous);
    while (next && next.use_count() == 1) {
        std::shared_ptr<const Node> after = std::move(next->previous);
        next = std::move(after);
    }
}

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
    node->root = m_head ? m_head->root : node.get();
    node->lastPicture =
        pictureOf(node->operation) ? node.get() : (m_head ? m_head->lastPicture : nullptr);
    if (const auto* segment = std::get_if<Segment>(&node->operation))
        m_lastDrawnBand = std::max(m_lastDrawnBand, segment->band);
    m_head = std::move(node);
    changed();
}

void BoardDocument::reset(const QImage& base)
{
    // Nothing before a reset can show again, so the chain starts anew; band
    // ids go on counting, so that an id never names two bands.
    m_head.reset();
    m_recordAfter.reset();
    m_recordedBands = m_lastDrawnBand;
    m_redrawn.clear();
    m_size = base.size();
    append(Reset{base.format() == Canvas::kFormat ? base : base.convertToFormat(Canvas::kFormat)});
}

void BoardDocument::removeLast()
{
    if (m_head && m_recordAfter == m_head)
        m_recordAfter = m_head->previous;
    if (m_head)
        m_head = m_head->previous;
    if (!m_head)
        m_size = QSize();
    changed();
}

void BoardDocument::startRecording()
{
    m_recordAfter = m_head;
    m_recordedBands = m_lastDrawnBand;
    m_redrawn.clear();
}

std::vector<QPoint> BoardDocument::recordedPins(int bandInProgress) const
{
    const auto redrawn = [this](int band) {
        return std::find(m_redrawn.begin(), m_redrawn.end(), band) != m_redrawn.end();
    };
    std::vector<const Segment*> lines;
    for (const Node* node = m_head.get(); node && node != m_recordAfter.get();
         node = node->previous.get())
        if (const auto* segment = std::get_if<Segment>(&node->operation);
            segment && segment->kind == Segment::Kind::Band && segment->snapped &&
            !redrawn(segment->band))
            lines.push_back(segment);
    // Bands begun since the recording began: their first pin, and whether
    // they drew a line away from it.
    std::map<int, std::pair<QPoint, bool>> begun;
    std::vector<std::pair<int, QPoint>> entries;
    entries.reserve(lines.size() + 8);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const Segment& segment = **line;
        if (segment.band > m_recordedBands) {
            const auto [at, first] = begun.try_emplace(segment.band, segment.from, false);
            if (first)
                entries.emplace_back(segment.band, segment.from);
            if (segment.to != at->second.first)
                at->second.second = true;
        }
        entries.emplace_back(segment.band, segment.to);
    }
    std::vector<QPoint> pins;
    pins.reserve(entries.size());
    for (const int id : m_redrawn) {
        const std::optional<Band> band = this->band(id);
        if (!band || !band->snapped || band->vertices.size() < 2)
            continue;
        pins.push_back(band->vertices.front());
        pins.insert(pins.end(), band->vertices.begin(), band->vertices.end());
    }
    for (const auto& [band, pin] : entries) {
        const auto found = begun.find(band);
        if (found == begun.end() || found->second.second || band == bandInProgress)
            pins.push_back(pin);
    }
    return pins;
}

std::vector<BoardDocument::HeldPicture> BoardDocument::pictures() const
{
    std::vector<HeldPicture> list;
    for (const Node* node = m_head ? m_head->lastPicture : nullptr; node;
         node = node->previous ? node->previous->lastPicture : nullptr) {
        const QImage& picture = *pictureOf(node->operation);
        if (!picture.isNull())
            list.push_back({picture.cacheKey(), picture.sizeInBytes()});
    }
    return list;
}

int BoardDocument::operationsBeyond(const BoardDocument& other) const
{
    const Node* a = m_head.get();
    const Node* b = other.m_head.get();
    if (!a || !b || a->root != b->root)
        return 0;
    int beyond = 0;
    while (a && a != b) {
        if (!b || a->count > b->count) {
            ++beyond;
            a = a->previous.get();
        } else if (b->count > a->count) {
            b = b->previous.get();
        } else {
            ++beyond;
            a = a->previous.get();
            b = b->previous.get();
        }
    }
    return beyond;
}

void BoardDocument::keepCheckpoint(const QImage& bitmap) const
{
    if (m_head && m_head->count % kCheckpoint == 0 && !m_head->kept && !bitmap.isNull())
        KeptPictures::instance().keep(m_head.get(), bitmap);
}

int BoardDocument::keptPictures()
{
    return KeptPictures::instance().count();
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
    if (m_bands)
        return *m_bands;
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
    m_bands = std::make_shared<const std::vector<Band>>(list);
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
    KeptPictures& kept = KeptPictures::instance();
    // From the nearest kept picture (or the reset) on.
    std::vector<const Node*> pending;
    const Node* start = nullptr;
    const QImage* picture = nullptr;
    for (const Node* node = m_head.get(); node; node = node->previous.get()) {
        if (node->kept && (picture = kept.find(node))) {
            start = node;
            break;
        }
        if (std::holds_alternative<Reset>(node->operation)) {
            start = node;
            break;
        }
        pending.push_back(node);
    }
    Canvas canvas;
    if (picture)
        canvas.setBitmap(*picture);
    else if (start)
        apply(start->operation, canvas);
    else
        for (const Operation* operation : operations())
            apply(*operation, canvas); // a chain without a reset, as tests build
    if (!start)
        return canvas.bitmap();

    // The newest checkpoint on the way keeps its picture, so that the next
    // render round here (an undo, a redo) starts from it, and every
    // sixteenth, so that a walk further back never replays much more: a few
    // copies for a long render, not one for every checkpoint. (Board keeps
    // the checkpoints it draws through as it draws.)
    const Node* newest = nullptr;
    for (const Node* node : pending)
        if (node->count % kCheckpoint == 0) {
            newest = node;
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
        if (*node == newest || (*node)->count % (16 * kCheckpoint) == 0)
            kept.keep(*node, canvas.bitmap());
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
    if (id == 0 || !m_head)
        return std::nullopt;
    if (!m_bands)
        bands();
    // Bands are listed as they were begun, and ids are given in that order.
    const auto found = std::lower_bound(m_bands->begin(), m_bands->end(), id,
                                        [](const Band& band, int id) { return band.id < id; });
    if (found != m_bands->end() && found->id == id)
        return *found;
    return std::nullopt;
}

BoardDocument BoardDocument::edited(
    const std::function<bool(Operation&, std::vector<Operation>& before)>& edit) const
{
    const std::vector<const Operation*> list = operations();
    // The recording began after the operation at this place (-1: before
    // the first).
    const int recordAfter = m_recordAfter ? m_recordAfter->count - 1 : -1;
    std::vector<Operation> rebuilt;
    size_t first = list.size(); // the first operation the edit changed
    size_t rebuiltBeforeRecording = 0;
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
        if (int(i) <= recordAfter)
            rebuiltBeforeRecording = rebuilt.size();
    }
    if (first == list.size())
        return *this;
    BoardDocument result = *this;
    // Back to the operation before the first change, then on with the new ones.
    for (size_t i = list.size(); i > first; --i)
        result.m_head = result.m_head->previous;
    result.changed();
    const bool recordingMoves = recordAfter >= int(first);
    if (recordingMoves)
        result.m_recordAfter = result.m_head;
    for (size_t i = 0; i < rebuilt.size(); ++i) {
        result.append(std::move(rebuilt[i]));
        if (recordingMoves && i < rebuiltBeforeRecording)
            result.m_recordAfter = result.m_head;
    }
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
    BoardDocument result = edited([&](Operation& operation, std::vector<Operation>& before) {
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
    // A band measured before, changed now, is measured again.
    if (band <= m_recordedBands && !result.sameAs(*this) &&
        std::find(result.m_redrawn.begin(), result.m_redrawn.end(), band) == result.m_redrawn.end())
        result.m_redrawn.push_back(band);
    return result;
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
