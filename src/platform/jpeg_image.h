#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a baseline or progressive JPEG with libjpeg's own API into an
// RGB32 image. Throws PinnwerkError naming the decoder's complaint when the
// data is not a JPEG it can decode.
QImage decodeJpeg(const QByteArray& data);
