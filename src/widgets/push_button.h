// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A button that also reports press and release of every mouse button, with
// the window's order: Qt emits released() before clicked(), but the window
// needs the click handler to run first and the release handler after it.
//
// mouseUp follows a left release wherever it happens (the button keeps the
// mouse from press to release), and a release of another button only when it
// happens over the button. Worked from the keyboard or clicked from code, the
// button only emits clicked().
class PushButton : public QPushButton {
    Q_OBJECT
public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);

signals:
    void mouseDown(Qt::MouseButton button, int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    // Any mouse button let go, wherever: after the click and mouseUp.
    void mouseLetGo();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
