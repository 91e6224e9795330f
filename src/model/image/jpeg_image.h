// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

class QIODevice;

// Decodes a baseline or progressive JPEG with libjpeg's own API into an
// RGB32 image. Throws PinnwerkError naming the decoder's complaint when the
// data is not a JPEG it can decode.
QImage decodeJpeg(const QByteArray& data);

// The number of scans in the JPEG data the device delivers from its current
// position, as the decoder meets them: start-of-scan markers outside the
// segments' own data, up to the end-of-image marker. Stops counting at
// `enough`, so that a file of endless scans is not read to its end.
int countJpegScans(QIODevice& device, int enough);
