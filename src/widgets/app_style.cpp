// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/app_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

namespace {
// A standard icon of `style`, asked for when it is first drawn or measured.
class DeferredIcon : public QIconEngine {
public:
    // Keeps what the later request needs by value; no style option is held, as the caller's may be
    // gone by the first drawing.
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_style(style), m_which(which), m_direction(direction)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // A style's icon has pictures; finding out for sure would read them.
    bool isNull() override { return m_loaded && m_icon.isNull(); }
    QString key() const override { return QStringLiteral("DeferredIcon"); }
    // A copy made before loading fetches the icon for itself; one made after shares the loaded
    // icon.
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    // Fetches the icon at the first call and hands out the same one afterwards. If the style is
    // gone by then, the engine counts as loaded with an empty icon, and isNull() turns true.
    const QIcon& icon()
    {
        if (!m_loaded && m_style) {
            QStyleOption option;
            option.direction = m_direction;
            m_icon = m_style->standardIcon(m_which, &option);
        }
        m_loaded = true;
        return m_icon;
    }

    // Becomes null when the style is destroyed, since an icon may outlive it.
    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    Qt::LayoutDirection m_direction;
    bool m_loaded = false;
    QIcon m_icon;
};
} // namespace

AppStyle::AppStyle(QStyle* base) : QProxyStyle(base) {}

void AppStyle::install()
{
    if (qobject_cast<AppStyle*>(QApplication::style()))
        return;
    // A proxy owns its base, so it gets an instance of its own, not the one the application holds.
    // A name the factory does not know gives null, and the current style stays.
    if (QStyle* base = QStyleFactory::create(drawingStyleName(QApplication::style())))
        QApplication::setStyle(new AppStyle(base));
}

QString AppStyle::drawingStyleName(const QStyle* style)
{
    // Steps through nested proxies down to the style that draws: an AppStyle over Fusion gives
    // Fusion's name, which QStyleFactory can create again. BandedStyle relies on this too.
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style ? style->name() : QString();
}

QIcon AppStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                             const QWidget* widget) const
{
    switch (icon) {
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton: {
        const Qt::LayoutDirection direction =
            option ? option->direction
                   : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
        // The engine must ask the base style: asking this one would return another deferred icon,
        // without end. The QIcon owns the engine.
        return QIcon(new DeferredIcon(baseStyle(), icon, direction));
    }
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

// The nearest widget that has the property decides, starting with the widget itself. The search
// ends at its window, so a dialog does not take the scale of the window it belongs to. A null
// widget gives 1.
double AppStyle::contentScale(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        const QVariant scale = widget->property("contentScale");
        if (scale.isValid())
            return scale.toDouble();
        if (widget->isWindow())
            break;
    }
    return 1;
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                          const QWidget* widget) const
{
    const int plain = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
    case PM_ScrollBarExtent:
    case PM_ScrollBarSliderMin: {
        const double scale = contentScale(widget);
        // A plain 13 at scale 1.5 is 19.5 and rounds to 20.
        return scale == 1 ? plain : qRound(plain * scale);
    }
    default:
        return plain;
    }
}
