#include "app/form1.h"

// Placeholder until the hint lands.
void TForm1::Button26Click() {}
