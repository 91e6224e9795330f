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
    // Over a fresh instance of the style the application uses now.
    AppStyle();

    // Makes an AppStyle the application's style; call it before the first
    // widget is made.
    static void install();

    // The name of the style `style` draws as (a proxy's own name is empty).
    static QString drawingStyleName(const QStyle* style);

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
