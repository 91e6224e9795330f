#include "app/form1.h"

// Placeholder until the grid highlight lands.
void TForm1::Button14MouseDown(Qt::MouseButton, int, int) {}
void TForm1::Button14MouseUp() {}
