// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/board/pictures.h"

// Puts the picture of the current board kind onto the canvas; m_kind must be set.
void PinboardPanel::ResetBoard()
{
    canvas().setBitmap(Pictures::boardFor(*m_kind));
}
