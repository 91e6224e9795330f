// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exact_numbers.h"
#include "model/texts/language.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

#include <map>
#include <optional>
#include <vector>

// The kinds of board the learner can stretch bands on: the 5 x 5 board of
// the photograph (the default), square boards of 3 x 3 to 11 x 11 pins, an
// isometric board (a hexagon of pins on a triangular lattice) and a circle
// board (12 pins on a circle and one in its centre). A kind knows its pins in
// board pixels, how a press snaps to them, and how a figure on its pins is
// measured in its own unit. Kinds are fixed objects: compare them by address
// or by number.
class BoardKind {
public:
    enum class Shape { Square, Isometric, Circle };

    // An area of (rational + root3 · √3) / denominator units of the board.
    // On square and isometric pins it is always rational; on the circle a
    // figure that is not made of whole twelfths has a part in √3.
    struct Area {
        long long rational = 0;
        long long root3 = 0;
        long long denominator = 1;
        double value() const;
        bool isRational() const { return root3 == 0; }
    };
    // A rational area as a reduced fraction of the whole board.
    using Fraction = ExactNumbers::Fraction;
    // A length as whole multiples of square roots (square-free radicand ->
    // coefficient; radicand 1 is the whole units), as BandGeometry::Length
    // keeps it.
    using Terms = std::map<long long, long long>;
    using Polyline = std::vector<QPoint>;

    // The 5 x 5 board of the photograph.
    static const BoardKind& standard();
    // Square boards of `pins` x `pins`, 3 to 11; 5 is the standard board.
    static const BoardKind& square(int pins);
    static const BoardKind& isometric();
    static const BoardKind& circle();
    // Every kind in the order of a menu: the squares by size, then the
    // isometric and the circle board.
    static const std::vector<const BoardKind*>& all();
    // The kind stored under a number or an id; nothing for an unknown one.
    static const BoardKind* fromNumber(int number);
    static const BoardKind* fromId(const QString& id);
    // The kind chosen last, kept per user as `brd` beside the language: the
    // standard board when none is kept or the value cannot be read.
    static const BoardKind& stored();
    // Keeps the kind as the one chosen; throws PinnwerkError as the store does.
    static void store(const BoardKind& kind);

    Shape shape() const { return m_shape; }
    bool isStandard() const { return this == &standard(); }
    // What is stored for the kind (settings, own-task files): the number of
    // pins a side for the squares, 20 for the isometric and 30 for the
    // circle board. Never renumber.
    int number() const { return m_number; }
    // "5x5", "isometric", "circle": the same in every language.
    QString id() const { return m_id; }
    // The kind's name in a menu.
    QString name(Language language) const;
    // The resource name of the kind's picture ("feld.bmp" for the standard).
    QString pictureName() const;

    // The pins in board pixels, in their order (rows top to bottom, each
    // left to right; on the circle the centre first, then clockwise from
    // the top).
    const std::vector<QPoint>& pins() const { return m_pins; }
    std::optional<int> pinIndex(QPoint point) const;
    bool isPin(QPoint point) const { return pinIndex(point).has_value(); }

    // The pin a press selects: on the standard board by its own snap bands,
    // on every other board the nearest pin closer than catchRadius().
    std::optional<QPoint> snap(QPoint press) const;
    // Half the distance between neighbouring pins, in pixels: the reach of a
    // pin's catch area on the boards other than the standard one.
    double catchRadius() const { return m_catchRadius; }

    // The unit of length in pixels: the pin step, the side of the small
    // triangle, the circle's radius.
    double unitLength() const { return m_unitLength; }
    // The area of the whole board in its unit: 16 unit squares on the
    // standard board, (n-1)² on n x n pins, 96 small triangles in the
    // hexagon, 12 twelfths of the twelve-sided figure.
    long long wholeArea() const { return m_wholeArea; }
    // The area enclosed by a closed figure whose corners are all pins
    // (the first corner not repeated), exact; nothing when a corner is no
    // pin.
    std::optional<Area> area(const std::vector<QPoint>& corners) const;
    // The area as a reduced fraction of the whole board; nothing when it
    // is not rational.
    std::optional<Fraction> fraction(const Area& area) const;
    // Twice the distance of two pins in the unit of length, exact as whole
    // multiples of square roots (the circle's chords of one and five steps
    // are half of √6 ∓ √2); nothing when a point is no pin.
    std::optional<Terms> doubledDistance(QPoint from, QPoint to) const;
    // The distance itself where its coefficients are whole.
    std::optional<Terms> distance(QPoint from, QPoint to) const;

    // Guide lines: the lines of "Hilfslinien" (the unit grid, the triangle
    // lines, the spokes and the twelve-sided figure) and of "1/2" (the half
    // diagonals, the hexagon's three long diagonals, the circle's hexagon
    // and two triangles). Each polyline is a move to its first point and a
    // line to every following one. On the standard board they are exactly
    // the lines the window always drew.
    const std::vector<Polyline>& guideLines() const { return m_guideLines; }
    const std::vector<Polyline>& halfLines() const { return m_halfLines; }

    // Own-task files keep their board in the two reserved 16-bit fields of
    // the bitmap file header, which every bitmap reader skips: a magic value
    // in the first, the kind's number in the second. A file of the standard
    // board keeps both zero, as files always had them.
    static constexpr quint16 kFileMagic = 0x5750; // "PW" in the file
    // Writes the fields into a bitmap file's bytes; data that is no bitmap
    // file ("BM" and a full header) is left as it is.
    static void markBitmapFile(QByteArray& file, const BoardKind& kind);
    // The kind a bitmap file (or its first 14 bytes) was drawn on: the
    // standard board for a file without the mark, with an unknown number,
    // or for data that is no bitmap file.
    static const BoardKind& ofBitmapFile(const QByteArray& head);

private:
    BoardKind() = default;
    static BoardKind makeSquare(int pins);
    static BoardKind makeIsometric();
    static BoardKind makeCircle();

    // Exact lattice data of each pin: square (column, row); isometric axial
    // (q, r); circle: the position on the circle 0-11, or -1 for the centre.
    struct Lattice {
        int a = 0;
        int b = 0;
    };

    Shape m_shape = Shape::Square;
    int m_number = 0;
    int m_side = 0; // pins a side of a square board
    QString m_id;
    std::vector<QPoint> m_pins;
    std::vector<Lattice> m_lattice;
    double m_catchRadius = 0;
    double m_unitLength = 0;
    long long m_wholeArea = 0;
    std::vector<Polyline> m_guideLines;
    std::vector<Polyline> m_halfLines;
};
