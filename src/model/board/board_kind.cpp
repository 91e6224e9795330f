// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board/board_kind.h"

#include "model/texts/catalogue.h"

#include "model/exact_numbers.h"
#include "model/texts/user_store.h"

#include "model/board/pin_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// The extra boards' pictures are 601 x 601 with the board's middle here.
constexpr int kMiddle = 300;
// The squares' pins span at most this much, about as far as the standard
// board's 4 x 129 pixels, so every board fills the same place.
constexpr int kSquareSpan = 520;
// The hexagon has four triangles a side, each side 66 pixels long.
constexpr int kHexagonSide = 4;
constexpr int kTriangle = 66;
// The circle's radius: 254 · √3/2 is within 0.03 of a whole pixel, so the
// pins lie almost exactly on the circle.
constexpr int kRadius = 254;
// Twice the sine of k · 30°, as a + b·√3 (cos k · 30° is sin (k + 3) · 30°).
constexpr int kSinA[12] = {0, 1, 0, 2, 0, 1, 0, -1, 0, -2, 0, -1};
constexpr int kSinB[12] = {0, 0, 1, 0, 1, 0, 0, 0, -1, 0, -1, 0};

const double kSqrt3 = std::sqrt(3.0);

// √n as whole multiples of a square root, doubled.
BoardKind::Terms doubledRoot(long long n)
{
    if (n == 0)
        return {};
    const ExactNumbers::SquareFree split = ExactNumbers::squareFree(n);
    return {{split.radicand, 2 * split.coefficient}};
}

using ExactNumbers::gcd;

BoardKind::Area reduced(BoardKind::Area area)
{
    if (area.denominator < 0) {
        area.rational = -area.rational;
        area.root3 = -area.root3;
        area.denominator = -area.denominator;
    }
    const long long divisor = gcd(gcd(area.rational, area.root3), area.denominator);
    if (divisor > 1) {
        area.rational /= divisor;
        area.root3 /= divisor;
        area.denominator /= divisor;
    }
    return area;
}

// Pins of a polyline by their indices.
BoardKind::Polyline line(const std::vector<QPoint>& pins, std::initializer_list<int> indices)
{
    BoardKind::Polyline out;
    for (int i : indices)
        out.push_back(pins[size_t(i)]);
    return out;
}
} // namespace

double BoardKind::Area::value() const
{
    return (double(rational) + double(root3) * kSqrt3) / double(denominator);
}

BoardKind BoardKind::makeSquare(int pins)
{
    BoardKind kind;
    kind.m_shape = Shape::Square;
    kind.m_number = pins;
    kind.m_side = pins;
    kind.m_id = QStringLiteral("%1x%1").arg(pins);
    const int last = pins - 1;
    const bool standard = pins == 5;
    const int step = standard ? PinGrid::kStep : kSquareSpan / last;
    const int first = kMiddle - step * last / 2;
    auto at = [&](int column, int row) {
        return standard ? PinGrid::pin(column, row)
                        : QPoint(first + column * step, first + row * step);
    };
    for (int row = 0; row < pins; ++row)
        for (int column = 0; column < pins; ++column) {
            kind.m_pins.push_back(at(column, row));
            kind.m_lattice.push_back({column, row});
        }
    kind.m_unitLength = step;
    kind.m_catchRadius = step / 2.0;
    kind.m_wholeArea = (long long)last * last;

    // The square through the outer pins, every column to the right of the
    // first (the right edge once more) and every inner row.
    kind.m_guideLines.push_back({at(0, 0), at(0, last), at(last, last), at(last, 0), at(0, 0)});
    for (int column = 1; column <= last; ++column)
        kind.m_guideLines.push_back({at(column, 0), at(column, last)});
    for (int row = 1; row < last; ++row)
        kind.m_guideLines.push_back({at(0, row), at(last, row)});
    // Every unit square cut from its top-left to its bottom-right pin: the
    // diagonals from the top row, then those from the left column.
    for (int column = 0; column < last; ++column)
        kind.m_halfLines.push_back({at(column, 0), at(last, last - column)});
    for (int row = 1; row < last; ++row)
        kind.m_halfLines.push_back({at(0, row), at(last - row, last)});
    return kind;
}

BoardKind BoardKind::makeIsometric()
{
    BoardKind kind;
    kind.m_shape = Shape::Isometric;
    kind.m_number = 20;
    kind.m_id = QStringLiteral("isometric");
    const int n = kHexagonSide;
    const double rowStep = kTriangle * kSqrt3 / 2;
    // Axial coordinates: q along a row, r down-right; the hexagon holds
    // every point with |q|, |r| and |q + r| at most n.
    auto inside = [](int q, int r) {
        return std::abs(q) <= kHexagonSide && std::abs(r) <= kHexagonSide &&
               std::abs(q + r) <= kHexagonSide;
    };
    for (int r = -n; r <= n; ++r)
        for (int q = -n; q <= n; ++q)
            if (inside(q, r)) {
                kind.m_pins.push_back(QPoint(kMiddle + q * kTriangle + r * kTriangle / 2,
                                             kMiddle + int(std::lround(r * rowStep))));
                kind.m_lattice.push_back({q, r});
            }
    kind.m_unitLength = kTriangle;
    kind.m_catchRadius = kTriangle / 2.0;
    kind.m_wholeArea = 6LL * n * n;

    // One line through the pins of each lattice line, end to end: the rows,
    // then the lines falling to the right, then those falling to the left.
    auto lattice = [&](auto key) {
        std::map<int, Polyline> lines;
        for (size_t i = 0; i < kind.m_pins.size(); ++i) {
            Polyline& points = lines[key(kind.m_lattice[i])];
            if (points.empty())
                points = {kind.m_pins[i], kind.m_pins[i]};
            else
                points[1] = kind.m_pins[i];
        }
        std::vector<Polyline> out;
        for (auto& [unused, points] : lines)
            if (points[0] != points[1])
                out.push_back(points);
        return out;
    };
    for (auto key : {+[](Lattice l) { return l.b; }, +[](Lattice l) { return l.a; },
                     +[](Lattice l) { return l.a + l.b; }}) {
        const std::vector<Polyline> lines = lattice(key);
        kind.m_guideLines.insert(kind.m_guideLines.end(), lines.begin(), lines.end());
    }
    // The upright lines through the pins cut every small triangle in half.
    kind.m_halfLines = lattice([](Lattice l) { return 2 * l.a + l.b; });
    return kind;
}

BoardKind BoardKind::makeCircle()
{
    BoardKind kind;
    kind.m_shape = Shape::Circle;
    kind.m_number = 30;
    kind.m_id = QStringLiteral("circle");
    kind.m_pins.push_back(QPoint(kMiddle, kMiddle));
    kind.m_lattice.push_back({-1, 0});
    for (int k = 0; k < 12; ++k) {
        const double angle = k * M_PI / 6;
        kind.m_pins.push_back(QPoint(kMiddle + int(std::lround(kRadius * std::sin(angle))),
                                     kMiddle - int(std::lround(kRadius * std::cos(angle)))));
        kind.m_lattice.push_back({k, 0});
    }
    kind.m_unitLength = kRadius;
    kind.m_catchRadius = kRadius * std::sin(M_PI / 12); // half the chord of 30°
    kind.m_wholeArea = 12;

    const std::vector<QPoint>& p = kind.m_pins; // p[0] the centre, p[k + 1] the k-th
    for (int k = 1; k <= 12; ++k)
        kind.m_guideLines.push_back(line(p, {0, k}));
    kind.m_guideLines.push_back(line(p, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
    kind.m_halfLines.push_back(line(p, {1, 3, 5, 7, 9, 11, 1}));
    kind.m_halfLines.push_back(line(p, {1, 5, 9, 1}));
    kind.m_halfLines.push_back(line(p, {3, 7, 11, 3}));
    return kind;
}

const std::vector<const BoardKind*>& BoardKind::all()
{
    static const std::vector<const BoardKind*> kinds = [] {
        std::vector<const BoardKind*> list;
        for (int pins = 3; pins <= 11; ++pins)
            list.push_back(&square(pins));
        list.push_back(&isometric());
        list.push_back(&circle());
        return list;
    }();
    return kinds;
}

const BoardKind& BoardKind::standard()
{
    return square(5);
}

const BoardKind& BoardKind::square(int pins)
{
    static const std::vector<BoardKind> squares = [] {
        std::vector<BoardKind> list;
        for (int n = 3; n <= 11; ++n)
            list.push_back(makeSquare(n));
        return list;
    }();
    return squares[size_t(std::clamp(pins, 3, 11) - 3)];
}

const BoardKind& BoardKind::isometric()
{
    static const BoardKind kind = makeIsometric();
    return kind;
}

const BoardKind& BoardKind::circle()
{
    static const BoardKind kind = makeCircle();
    return kind;
}

const BoardKind* BoardKind::fromNumber(int number)
{
    for (const BoardKind* kind : all())
        if (kind->number() == number)
            return kind;
    return nullptr;
}

const BoardKind* BoardKind::fromId(const QString& id)
{
    for (const BoardKind* kind : all())
        if (kind->id() == id)
            return kind;
    return nullptr;
}

QString BoardKind::name(Language language) const
{
    const Texts texts = textsIn(language);
    switch (m_shape) {
    case Shape::Square:
        return texts.translate("Boards", "%1 × %1 Nägel").arg(texts.number(m_side));
    case Shape::Isometric:
        return texts.translate("Boards", "Dreiecksgitter (Sechseck)");
    case Shape::Circle:
        return texts.translate("Boards", "Kreis (12 Nägel und Mitte)");
    }
    return m_id;
}

QString BoardKind::pictureName() const
{
    if (isStandard())
        return QStringLiteral("feld.bmp");
    return QStringLiteral("boards/board_%1.png").arg(m_id);
}

std::optional<int> BoardKind::pinIndex(QPoint point) const
{
    const auto found = std::find(m_pins.begin(), m_pins.end(), point);
    if (found == m_pins.end())
        return std::nullopt;
    return int(found - m_pins.begin());
}

std::optional<QPoint> BoardKind::snap(QPoint press) const
{
    if (isStandard())
        return PinGrid::snap(press);
    std::optional<QPoint> nearest;
    double best = m_catchRadius;
    for (const QPoint pin : m_pins) {
        const double distance =
            std::hypot(double(press.x() - pin.x()), double(press.y() - pin.y()));
        if (distance < best) {
            best = distance;
            nearest = pin;
        }
    }
    return nearest;
}

std::optional<BoardKind::Area> BoardKind::area(const std::vector<QPoint>& corners) const
{
    std::vector<Lattice> at;
    for (const QPoint corner : corners) {
        const auto index = pinIndex(corner);
        if (!index)
            return std::nullopt;
        at.push_back(m_lattice[size_t(*index)]);
    }
    const size_t n = at.size();
    if (m_shape != Shape::Circle) {
        // The shoelace on the lattice: twice the area in unit squares, or
        // in the rhombs of two triangles, that is the area in triangles.
        long long twice = 0;
        for (size_t i = 0; i < n; ++i) {
            const Lattice a = at[i];
            const Lattice b = at[(i + 1) % n];
            twice += (long long)a.a * b.b - (long long)b.a * a.b;
        }
        return reduced({std::llabs(twice), 0, m_shape == Shape::Square ? 2 : 1});
    }
    // On the circle each coordinate is a + b·√3 in halves of the radius.
    struct Coordinate {
        long long a = 0;
        long long b = 0;
    };
    auto coordinates = [](Lattice l, Coordinate& x, Coordinate& y) {
        if (l.a < 0) {
            x = y = {};
            return;
        }
        x = {kSinA[l.a], kSinB[l.a]};
        const int c = (l.a + 3) % 12;
        y = {kSinA[c], kSinB[c]};
    };
    long long p = 0;
    long long q = 0;
    for (size_t i = 0; i < n; ++i) {
        Coordinate x1, y1, x2, y2;
        coordinates(at[i], x1, y1);
        coordinates(at[(i + 1) % n], x2, y2);
        // x1·y2 − x2·y1 with (a + b√3)(c + d√3) = ac + 3bd + (ad + bc)√3.
        p += x1.a * y2.a + 3 * x1.b * y2.b - (x2.a * y1.a + 3 * x2.b * y1.b);
        q += x1.a * y2.b + x1.b * y2.a - (x2.a * y1.b + x2.b * y1.a);
    }
    // The sum is twice the area in quarters of the radius squared, and a
    // twelfth of the twelve-sided figure is a quarter of it.
    if (double(p) + double(q) * kSqrt3 < 0) {
        p = -p;
        q = -q;
    }
    return reduced({p, q, 2});
}

std::optional<BoardKind::Fraction> BoardKind::fraction(const Area& area) const
{
    if (!area.isRational())
        return std::nullopt;
    return ExactNumbers::reduced(area.rational, area.denominator * m_wholeArea);
}

std::optional<BoardKind::Terms> BoardKind::doubledDistance(QPoint from, QPoint to) const
{
    const auto i = pinIndex(from);
    const auto j = pinIndex(to);
    if (!i || !j)
        return std::nullopt;
    const Lattice a = m_lattice[size_t(*i)];
    const Lattice b = m_lattice[size_t(*j)];
    const long long da = b.a - a.a;
    const long long db = b.b - a.b;
    switch (m_shape) {
    case Shape::Square:
        return doubledRoot(da * da + db * db);
    case Shape::Isometric:
        return doubledRoot(da * da + da * db + db * db);
    case Shape::Circle:
        break;
    }
    if (*i == *j)
        return Terms{};
    if (a.a < 0 || b.a < 0)
        return Terms{{1, 2}}; // a spoke is the radius
    // The chord of k steps of 30° is 2·sin(k · 15°) radii.
    const int k = std::min(std::abs(a.a - b.a), 12 - std::abs(a.a - b.a));
    switch (k) {
    case 1:
        return Terms{{2, -1}, {6, 1}};
    case 2:
        return Terms{{1, 2}};
    case 3:
        return Terms{{2, 2}};
    case 4:
        return Terms{{3, 2}};
    case 5:
        return Terms{{2, 1}, {6, 1}};
    default:
        return Terms{{1, 4}};
    }
}

std::optional<BoardKind::Terms> BoardKind::distance(QPoint from, QPoint to) const
{
    auto terms = doubledDistance(from, to);
    if (!terms)
        return std::nullopt;
    for (auto& [radicand, coefficient] : *terms) {
        if (coefficient % 2 != 0)
            return std::nullopt;
        coefficient /= 2;
    }
    return terms;
}

void BoardKind::markBitmapFile(QByteArray& file, const BoardKind& kind)
{
    if (file.size() < 14 || !file.startsWith("BM"))
        return;
    const quint16 magic = kind.isStandard() ? 0 : kFileMagic;
    const quint16 number = kind.isStandard() ? 0 : quint16(kind.number());
    file[6] = char(magic & 0xff);
    file[7] = char(magic >> 8);
    file[8] = char(number & 0xff);
    file[9] = char(number >> 8);
}

const BoardKind& BoardKind::ofBitmapFile(const QByteArray& head)
{
    if (head.size() < 14 || !head.startsWith("BM"))
        return standard();
    auto get16 = [&head](int at) {
        return quint16(quint8(head[at]) | (quint8(head[at + 1]) << 8));
    };
    if (get16(6) != kFileMagic)
        return standard();
    const BoardKind* kind = fromNumber(get16(8));
    return kind ? *kind : standard();
}

const BoardKind& BoardKind::stored()
{
    try {
        UserStore store;
        if (store.valueExists(QStringLiteral("brd")))
            if (const BoardKind* kind = fromNumber(store.readInteger(QStringLiteral("brd"))))
                return *kind;
    } catch (const std::exception&) {
    }
    return standard();
}

void BoardKind::store(const BoardKind& kind)
{
    UserStore().writeInteger(QStringLiteral("brd"), kind.number());
}
