#pragma once

#include <QImage>
#include <QSize>

// Stretches a picture to a size, every target pixel taking the source pixel
// its centre falls into. Built for the soft background, where nearest-pixel
// scaling shows no steps: one gather per distinct source row, and the rows
// a source row repeats into are copies. The result is Format_RGB32.
QImage stretchNearest(const QImage& picture, QSize target);
