#pragma once

#include <QWidget>

#include "board/board.h"

// The board picture on the window: shows its bitmap at natural size from the
// top-left corner (no scaling; where the bitmap is smaller, the window shows
// through) and delivers the mouse in the window's order: press on every
// button; on a left release the click first (only when released over the
// picture), then the release; other buttons release only over the picture.
class BoardImage : public QWidget {
    Q_OBJECT
public:
    explicit BoardImage(QWidget* parent = nullptr);

    Board& board() { return m_board; }
    const Board& board() const { return m_board; }

    // Repaints all or part of the picture.
    void invalidate() { update(); }
    void invalidate(const QRect& area) { update(area); }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void clicked();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Board m_board;
};
