// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The application's style, drawing complex controls (a scroll bar, say) in
// bands of a few screen rows, so that Qt does not start its thread pool for
// them.
class BandedStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Owned by `owner`, which it is meant to draw.
    explicit BandedStyle(QObject* owner);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};
