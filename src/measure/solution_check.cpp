#include "app/form1.h"

// Placeholder until the solution check lands.
void TForm1::Button29Click() {}
