#pragma once

#include <QString>
#include <QWidget>

#include "platform/services.h"

class TForm1;

// The own-tasks window: saves the main window's board to a bitmap file and
// opens one back onto it. Created hidden at start-up, hidden (never
// destroyed) when closed.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2(TForm1* form1, const Services& services, QWidget* parent = nullptr);

    // The folder of the running program, ending in the path separator.
    QString ProgramFolder;

    void FormCreate();

private:
    TForm1* Form1;
    Services m_services;
};
