// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The program's style: the platform's own, except that the icons of a bar's
// extension button are read only once that button is drawn. Every menu bar
// makes its extension button at once and shows it only when its menus do
// not fit; reading the icon's pictures at once lets Qt ask every image
// plugin whether it can read them, which loads all of the plugins and costs
// start-up more than a millisecond.
class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over `base`, which it takes over.
    explicit AppStyle(QStyle* base);

    // Makes an AppStyle over a fresh instance of the application's style the
    // application's style; call it before the first widget is made. A style
    // that cannot be made afresh stays as it is.
    static void install();

    // The name of the style `style` draws as (a proxy's own name is empty).
    static QString drawingStyleName(const QStyle* style);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    // Indicators, their spacing and scroll bars grow with the content of a
    // window that scales it (the property `contentScale` of an ancestor).
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    // The scale of the content `widget` belongs to; 1 outside any.
    static double contentScale(const QWidget* widget);
};
