// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <Qt>

class QPainter;
class ToolHost;

// Drawing bands: the window's own press draws a band pin by pin; from a
// press after the first, a drag stretches the band live to where the
// pointer is and its release goes on as a press there. A press and release
// without a drag do exactly what the window's press does.
class BandDrawTool {
public:
    explicit BandDrawTool(ToolHost& host) : m_host(host) {}

    // After the window's own press handler has drawn (or not).
    void press(Qt::MouseButton button, QPoint at);
    // The pointer moved with the left button down.
    void move(QPoint at);
    void release(Qt::MouseButton button, QPoint at);
    // Whatever was being dragged is dropped without effect.
    void cancel() { m_drag = Drag::None; }
    // A press whose release is still to come may yet stretch the band: the
    // board's history waits for its end.
    bool gestureInProgress() const { return m_drag != Drag::None; }
    // The stretched line, over the board.
    void paint(QPainter& painter) const;

private:
    enum class Drag { None, Pending, Stretch };
    ToolHost& m_host;
    Drag m_drag = Drag::None;
    QPoint m_pressedAt;
    QPoint m_pointer;
};
