/*
 * Opens the own-tasks window, or brings it forward when already open.
 */
#include "app/form1.h"

#include "tasks/form2.h"

void TForm1::Button18Click()
{
    Form2->show();
    Form2->raise();
    Form2->activateWindow();
}
