// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/mirrored_places.h"

#include "widgets/focus_frame.h"

#include <QWidget>

// Flips a parent's direct child widgets from left to right, keeping their sizes.
void mirrorPlaces(QWidget* parent, int width, const QWidget* except)
{
    for (QWidget* control : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isWindow() || control == except || qobject_cast<FocusFrame*>(control))
            continue;
        QRect place = control->geometry();
        // right() is the last pixel inside, hence the 1: within 100, x 10 to 29 becomes 70 to 89.
        place.moveLeft(width - place.right() - 1);
        control->setGeometry(place);
    }
}
