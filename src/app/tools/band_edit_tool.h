// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/board/board_document.h"
#include "model/measure/shape_transform.h"

#include <QPoint>
#include <Qt>

#include <optional>
#include <vector>

class QPainter;
class ToolHost;

// Working with the bands on the board: a press picks the band under it; a
// band's corner is dragged to another pin (or carried with the keyboard's
// pin cursor and put down with a second press), or the whole band by its
// line; the band picked is measured, filled, removed, moved a step, turned,
// mirrored, copied and pasted. Each finished change is one named step.
class BandEditTool {
public:
    explicit BandEditTool(ToolHost& host) : m_host(host) {}

    void press(Qt::MouseButton button, QPoint at);
    // The pointer moved with the left button down.
    void move(QPoint at);
    void release(Qt::MouseButton button, QPoint at);
    // The keyboard's pin cursor moved to `at`.
    void cursorMoved(QPoint at);
    // A corner being dragged stays where it was.
    void cancel() { m_draggingCorner = false; }

    // The band picked, 0 for none; picking a band that is not on the board
    // picks none.
    int picked() const { return m_picked; }
    void pick(int band);

    void measure();
    void fill();
    void remove();

    // The picked band as a whole, each a step of its own; a change that
    // cannot be made is said in a message and leaves the band as it was.
    void step(ShapeTransform::Arrow arrow);
    // Turned by one step of the board around its pivot, anticlockwise for
    // 1, clockwise for -1.
    void turn(int steps);
    // Mirrored at the line through its pivot at the angle.
    void mirror(int degrees);
    // The pin nearest the point becomes the picked band's pivot until
    // another band is picked; with none picked, the band there is picked
    // as a press picks it. The pivot is the band's centre pin otherwise.
    void choosePivot(QPoint at);
    std::optional<QPoint> pivot() const;
    // A copy beside it, picked.
    void duplicate();
    // Kept for pasting, and pasted beside where it was (or beside the
    // copy pasted last), picked.
    void copy();
    void paste();
    bool canPaste() const { return m_clipboard.has_value(); }
    // The band at the point picked as a second one beside the picked band,
    // and whether the two are congruent or similar said; with none picked
    // yet, the band is picked as a press picks it.
    void compareWith(QPoint at);
    int secondPicked() const { return m_second; }
    // The line the picked band would be mirrored at, shown over it; none
    // for none.
    void showAxis(std::optional<int> degrees);

    // The picked band traced over the board, its lines following a corner
    // being dragged.
    void paint(QPainter& painter) const;

private:
    // Where a dragged corner lands, if anywhere.
    std::optional<QPoint> cornerTarget() const;
    void dropCorner();
    // Where a band dragged by its line lands: on the pins nearest the
    // pointer's way, at the board's edge at the furthest.
    std::vector<QPoint> bandTarget() const;
    void dropBand();
    // The picked band's vertices changed as a whole, as the step named.
    void reshape(const char* step, const ShapeTransform::Outcome& outcome);
    // A copy of `like` drawn along `vertices` and picked.
    void addCopy(const char* step, const BoardDocument::Band& like,
                 const std::vector<QPoint>& vertices);

    ToolHost& m_host;
    int m_picked = 0;
    bool m_draggingCorner = false;
    int m_vertex = 0;
    bool m_byKey = false;
    QPoint m_pointer;
    // A band dragged by its line: from where, and whether it has moved.
    bool m_draggingBand = false;
    QPoint m_grabbed;
    std::optional<BoardDocument::Band> m_clipboard;
    std::optional<int> m_axis;
    int m_second = 0;
    std::optional<QPoint> m_pivot;
};
