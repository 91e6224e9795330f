#include "model/measure/share_picture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace SharePicture {
namespace {
const QColor kFilled(230, 120, 30);
const QColor kEmpty(255, 250, 235);
const QColor kLine(60, 40, 20);
// Parts are drawn one by one up to this many; beyond, only the share.
constexpr long long kMostParts = 48;
} // namespace

QImage draw(long long numerator, long long denominator, Whole whole)
{
    denominator = std::max<long long>(1, denominator);
    numerator = std::clamp<long long>(numerator, 0, denominator);
    const double share = double(numerator) / double(denominator);
    const bool showParts = denominator <= kMostParts;

    const QSize size = whole == Whole::Bar ? QSize(200, 44) : QSize(96, 96);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kLine, 1.5));

    if (whole == Whole::Bar) {
        const QRectF bar(4, 8, size.width() - 8, size.height() - 16);
        painter.fillRect(bar, kEmpty);
        painter.fillRect(QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()), kFilled);
        if (showParts)
            for (long long i = 1; i < denominator; ++i) {
                const double x = bar.left() + bar.width() * double(i) / double(denominator);
                painter.drawLine(QPointF(x, bar.top()), QPointF(x, bar.bottom()));
            }
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(bar);
    } else {
        const QRectF disc(4, 4, size.width() - 8, size.height() - 8);
        painter.setBrush(kEmpty);
        painter.drawEllipse(disc);
        painter.setBrush(kFilled);
        // From the top, clockwise, as the circle board counts its pins.
        painter.drawPie(disc, 90 * 16, -int(std::lround(share * 360 * 16)));
        if (showParts)
            for (long long i = 0; i < denominator; ++i) {
                const double angle = -M_PI / 2 + 2 * M_PI * double(i) / double(denominator);
                painter.drawLine(disc.center(),
                                 disc.center() + QPointF(std::cos(angle), std::sin(angle)) *
                                                     (disc.width() / 2));
            }
    }
    return picture;
}
} // namespace SharePicture
