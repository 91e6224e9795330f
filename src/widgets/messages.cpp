// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/messages.h"

#include <QImage>
#include <QMessageBox>
#include <QPixmap>

namespace {
// exec() returns only once the box is closed, so the callers of message() and error() wait for the
// user.
void showBox(QMessageBox::Icon icon, const QString& text)
{
    // No parent: the box is centred on the screen, not on a window.
    QMessageBox box(icon, applicationTitle(), text, QMessageBox::Ok);
    box.exec();
}
} // namespace

void QtMessages::message(const QString& text)
{
    showBox(QMessageBox::NoIcon, text);
}

void QtMessages::messageWithPicture(const QString& text, const QImage& picture)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    // The pixmap fills the place of the icon, which is why the box starts with NoIcon.
    box.setIconPixmap(QPixmap::fromImage(picture));
    box.exec();
}

// The fallback goes through the virtual calls, so an implementation without details still shows
// the message in its own way.
void Messages::messageWithDetails(const QString& text, const QImage& picture,
                                  const QString& details)
{
    (void)details;
    if (picture.isNull())
        message(text);
    else
        messageWithPicture(text, picture);
}

void QtMessages::messageWithDetails(const QString& text, const QImage& picture,
                                    const QString& details)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok);
    // Without a picture the box keeps NoIcon and looks like the plain message.
    if (!picture.isNull())
        box.setIconPixmap(QPixmap::fromImage(picture));
    box.setInformativeText(details);
    box.exec();
}

void QtMessages::error(const QString& text)
{
    showBox(QMessageBox::Critical, text);
}

bool QtMessages::ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Enter takes the default, Yes; Escape or closing the box counts as No.
    return box.exec() == QMessageBox::Yes;
}
