#pragma once

#include <QProxyStyle>

// The application's style, drawing complex controls (a scroll bar, say) in
// bands of a few screen rows. Qt splits every fill of more than about a hundred
// rows over its thread pool and waits for it, and the first such fill
// starts the pool's threads: that costs far more than the control itself.
class BandedStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Owned by `owner`, which it is meant to draw.
    explicit BandedStyle(QObject* owner);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
