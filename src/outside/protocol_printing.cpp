#include "app/form1.h"

// Placeholder until printing lands.
void TForm1::Button11Click() {}
