#include "app/form1.h"

// Placeholder until the home page lands.
void TForm1::Button13Click() {}
