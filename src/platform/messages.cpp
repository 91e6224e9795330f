#include "platform/messages.h"

#include <QMessageBox>

namespace {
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

void QtMessages::error(const QString& text)
{
    showBox(QMessageBox::Critical, text);
}

bool QtMessages::ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, applicationTitle(), text,
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
