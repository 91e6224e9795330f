#pragma once

#include <QPoint>
#include <Qt>

#include <optional>

class QPainter;
class ToolHost;

// Working with the bands on the board: a press picks the band under it; a
// band's corner is dragged to another pin (or carried with the keyboard's
// pin cursor and put down with a second press); the band picked is
// measured, filled or removed. Each finished change is one named step.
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

    // The picked band traced over the board, its lines following a corner
    // being dragged.
    void paint(QPainter& painter) const;

private:
    // Where a dragged corner lands, if anywhere.
    std::optional<QPoint> cornerTarget() const;
    void dropCorner();

    ToolHost& m_host;
    int m_picked = 0;
    bool m_draggingCorner = false;
    int m_vertex = 0;
    bool m_byKey = false;
    QPoint m_pointer;
};
