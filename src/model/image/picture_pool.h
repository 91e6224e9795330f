// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// Pictures in memory that earlier pictures gave back. The board's pictures
// are copied often (a replay's checkpoints, the canvas's first drawing on a
// shared picture, the undo snapshots), and a copy into fresh memory pays for
// the first touch of each of its pages, which on a virtual machine costs
// many times the copy itself. A picture made here hands its memory back
// when its last copy goes; a few such blocks are kept for the next picture
// of the same size. Safe to use from any thread.
namespace PicturePool {
// A picture of that size and format whose pixels are not set, its rows
// `stride` bytes apart (0: as Qt lays out its own pictures; a stride too
// small for a row is taken as 0).
QImage blank(QSize size, QImage::Format format, qsizetype stride = 0);
// A copy of `picture`, pixel for pixel, with its dots per metre and device
// pixel ratio (a null picture gives a null picture); its rows `stride`
// bytes apart, as for blank().
QImage copy(const QImage& picture, qsizetype stride = 0);
// The blocks kept for reuse at most.
constexpr int kKeptBlocks = 4;
} // namespace PicturePool
