#pragma once

#include <QGroupBox>

// A group box without a caption: a panel in its palette's window colour
// with a faint frame, as the style draws it. The frame is drawn with plain
// lines; the style's own frame is a stretched pixmap, and Qt hands every
// stretched drawing to a pool of threads whose start-up costs more than
// the whole panel.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent) : QGroupBox(parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
