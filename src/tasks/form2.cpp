/*
 * Sets up the own-tasks window, hidden until shown, and records the program's folder during
 * construction.
 */
#include "tasks/form2.h"

#include "app/form1.h"

#include <QCoreApplication>
#include <QDir>

TForm2::TForm2(TForm1* form1, const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Window), Form1(form1), m_services(services)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Eigene Aufgaben"));
    resize(315, 178);
    FormCreate();
}

void TForm2::FormCreate()
{
    QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
    // A root folder already ends in the separator; adding another would double it.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    ProgramFolder = folder;
}
