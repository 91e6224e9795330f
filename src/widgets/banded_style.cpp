// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/banded_style.h"

#include "widgets/app_style.h"

#include <QApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>

namespace {
// Qt hands a fill of more rows than about a hundred to its thread pool and
// waits for it; the first such fill starts the pool's threads, which costs
// more than the drawing. Drawings made in bands of this many screen rows stay
// on the calling thread.
constexpr int kUnsplitRows = 48;
} // namespace

BandedStyle::BandedStyle(QObject* owner)
    : QProxyStyle(QStyleFactory::create(AppStyle::drawingStyleName(QApplication::style())))
{
    setParent(owner);
}

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const QRect area = option->rect;
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int bandRows = qMax(1, int(kUnsplitRows / ratio));
    if (area.height() <= bandRows) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Each band is drawn into a picture of its own size and then copied in.
    // The style sets clips of its own while it draws, so a clip set here
    // would not keep its drawing inside the band.
    for (int top = area.top(); top <= area.bottom(); top += bandRows) {
        const QRect band(area.left(), top, area.width(), qMin(bandRows, area.bottom() + 1 - top));
        QImage picture((QSizeF(band.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        {
            QPainter bandPainter(&picture);
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.setFont(painter->font());
            bandPainter.translate(-band.topLeft());
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        }
        painter->drawImage(band.topLeft(), picture);
    }
}
