#include "app/form1.h"

#include "app/form2.h"

#include <QGuiApplication>

void TForm1::Button18Click()
{
    Form2->show();
    // The offscreen platform (tests, screenshots) has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Form2->raise();
    Form2->activateWindow();
}
