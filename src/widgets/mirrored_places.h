// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Controls that stand at places of their own, which no layout mirrors, are
// mirrored for a language written from right to left: each of the parent's
// own controls goes where its mirror image within `width` lies, its left
// edge as far from the right as its right edge was from the left. Windows,
// the focus frame (which follows its control) and `except` stay. Mirrored
// twice within the same width, every control stands where it stood.
void mirrorPlaces(QWidget* parent, int width, const QWidget* except = nullptr);
