// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// A clear frame around the control that has the keyboard focus, drawn over
// the window: the style's own focus mark is a faint line in the highlight
// colour, which is the colour of the window itself. It shows once the focus
// has been moved with the keyboard and goes when the mouse moves it, as
// focus marks do, so the window looks as before to a mouse user.
class FocusFrame : public QWidget {
    Q_OBJECT
public:
    // Pixels of the frame and of the gap between it and its control, in a
    // window of its own size; they grow with the window's content.
    static constexpr int kWidth = 3;
    static constexpr int kGap = 1;
    // Two colours, so that the frame shows on light and on dark ground.
    static QColor outerColour() { return QColor(255, 214, 0); }
    static QColor innerColour() { return QColor(0, 0, 0); }

    // Frames the controls of `window`; made its last child, so that it lies
    // over all of them.
    explicit FocusFrame(QWidget* window);

    // The control now framed, or null.
    QWidget* target() const { return isVisible() ? m_target.data() : nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> m_target;
    int m_width = kWidth;
};
