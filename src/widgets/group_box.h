// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QImage>

// A group box without a caption: a panel of its own colour with the style's
// faint frame. The frame is the style's own nine-part picture, but drawn
// without stretching it: its edges and middle are uniform, so lines and a
// rectangle of their colours give the same pixels, and Qt hands every
// stretched drawing to a pool of threads whose start-up costs more than the
// whole panel. The colour is the box's own and not set in its palette: a
// palette set on the box is resolved afresh for every control in it, and the
// style then draws each button's face anew instead of reusing one of the
// same size.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    // It paints all of its rectangle, so Qt need not paint what lies beneath.
    GroupBox(const QColor& face, QWidget* parent) : QGroupBox(parent), m_face(face)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_face;
    QImage m_flatFrame; // the frame picture over the face, made on the first paint
};
