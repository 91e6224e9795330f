#include "app/form1.h"

// Placeholder until the tasks land.
void TForm1::Button6Click() {}
void TForm1::Button7Click() {}
void TForm1::Button9Click() {}
void TForm1::Button17Click() {}
