/*
 * Draws a tall complex control several times over, each time clipped to the next strip of
 * kBandRows rows.
 */
#include "platform/banded_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace {
// Below the row count from which Qt starts to split a fill.
constexpr int kBandRows = 48;
} // namespace

// QProxyStyle takes ownership of its base style, so it gets a fresh instance, not the
// application's own.
BandedStyle::BandedStyle(QObject* owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
{
    setParent(owner);
}

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const QRect area = option->rect;
    if (area.height() <= kBandRows) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // An area of 100 rows from 0 is drawn at 0, 48 and 96.
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        painter->save();
        painter->setClipRect(QRect(area.left(), top, area.width(), kBandRows),
                             Qt::IntersectClip);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        painter->restore();
    }
}
