#include "app/form1.h"

// Placeholder until the guide lines land.
void TForm1::Button23Click() {}
void TForm1::Button24Click() {}
