#include "app/form1.h"

// Placeholder until the text on the board lands.
void TForm1::Button20Click() {}
void TForm1::RichEditToCanvas(QTextEdit*, Canvas&, int) {}
