// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "model/board/board.h"
#include "widgets/scaled_board.h"

#include <functional>
#include <vector>

// The board picture on the window: shows the bitmap of a board it is given
// (owned elsewhere), repainting what the board says has changed, from the
// top-left corner at the scale it is given (where the bitmap is smaller, the
// window shows through), and delivers the mouse in the window's order, in
// board pixels whatever the scale: press on every
// button; on a left release the click first (only when released over the
// picture), then the release; other buttons release only over the picture.
//
// Beyond that it reports the pointer moving while a button is held (a drag
// or a finger on a touch screen), paints what the window lays over the
// board (a band being stretched, a selected band), and lets the keyboard
// draw: with the focus on the board, the arrow keys move a pin cursor and
// Space or Enter presses that pin as the mouse would.
class BoardImage : public QWidget {
    Q_OBJECT
public:
    explicit BoardImage(QWidget* parent = nullptr);

    // The board shown from now on; nothing is shown without one.
    void setBoard(const Board* board);
    const Board* board() const { return m_board; }

    // Drawn over the bitmap at every repaint, never into it, in board pixels.
    void setOverlay(std::function<void(QPainter&)> overlay) { m_overlay = std::move(overlay); }
    // What the overlay draws changed: repaints it.
    void overlayChanged();

    // Screen pixels for one board pixel. At 1 on a screen of device pixel
    // ratio 1 the bitmap is shown as it is; at any other resolution the
    // board is drawn from its document at the screen's resolution.
    void setScale(double scale);
    double scale() const { return m_scale; }
    // The board pixel under a point of the picture.
    QPoint toBoard(QPointF at) const;
    // The picture's own rectangle in board pixels.
    QRect boardRect() const;
    // Where the bitmap covers the picture, in the parent's coordinates.
    QRect coveredArea() const;
    // What shows beside a bitmap smaller than the picture, painted there by
    // the picture itself (`paint` is given the parent's coordinates and the
    // area to paint in them), so that the window need not paint everything
    // beneath the board at every repaint. Without it, the window shows
    // through.
    void setBackdrop(std::function<void(QPainter&, const QRegion&)> paint);

    // The pins the keyboard's cursor goes to, in board pixels (the 5 x 5
    // board's until told otherwise).
    void setPins(std::vector<QPoint> pins);
    // The pin under the keyboard cursor as its column and row from 0 (the
    // ranks of its x and y among the pins').
    QPoint cursorPin() const;
    // The pin under the ring, in board pixels.
    QPoint cursorPoint() const;
    void setCursorPin(QPoint columnAndRow);
    // True while the signals of a key press on the pin cursor are delivered.
    bool pressedByKey() const { return m_pressedByKey; }
    // What a screen reader says for the pin under the cursor, given its
    // column and row from 1 and its place among the pins from 1.
    void setPinName(std::function<QString(int column, int row, int index, int count)> name);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void clicked();
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseMove(Qt::MouseButtons buttons, int x, int y);
    // The keyboard's pin cursor moved to the pin at (x, y).
    void cursorMoved(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void announcePin();
    QRect cursorRect() const;
    void moveCursorTo(std::size_t index);
    // A rectangle of board pixels in the picture's coordinates.
    QRect toPicture(const QRect& board) const;
    bool drawsAtScale() const;
    void updateOpaque();

    const Board* m_board = nullptr;
    QMetaObject::Connection m_boardChanged;
    std::function<void(QPainter&)> m_overlay;
    std::function<QString(int, int, int, int)> m_pinName;
    std::vector<QPoint> m_pins;
    std::size_t m_cursor = 0;
    bool m_pressedByKey = false;
    double m_scale = 1;
    ScaledBoard m_scaled;
    std::function<void(QPainter&, const QRegion&)> m_backdrop;
};
