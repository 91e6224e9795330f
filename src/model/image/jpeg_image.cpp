// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/image/jpeg_image.h"

#include "model/errors.h"

#include <QIODevice>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace {
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

extern "C" void failDecoding(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->text);
    std::longjmp(manager->jump, 1);
}

extern "C" void ignoreMessage(j_common_ptr) {}

// The device's bytes one at a time, read in blocks.
class ByteSource {
public:
    explicit ByteSource(QIODevice& device) : m_device(device) {}

    // The next byte, or -1 at the end.
    int next()
    {
        if (m_at == m_end && !refill())
            return -1;
        return uchar(m_buffer[m_at++]);
    }

    bool skip(qint64 count)
    {
        while (count > 0) {
            if (m_at == m_end && !refill())
                return false;
            const qint64 step = std::min<qint64>(count, m_end - m_at);
            m_at += step;
            count -= step;
        }
        return true;
    }

    // Moves past the next 0xFF byte; false at the end.
    bool skipPastFF()
    {
        for (;;) {
            if (m_at == m_end && !refill())
                return false;
            const void* found = std::memchr(m_buffer + m_at, 0xff, size_t(m_end - m_at));
            if (found) {
                m_at = static_cast<const char*>(found) - m_buffer + 1;
                return true;
            }
            m_at = m_end;
        }
    }

private:
    bool refill()
    {
        const qint64 got = m_device.read(m_buffer, sizeof m_buffer);
        if (got <= 0)
            return false;
        m_at = 0;
        m_end = got;
        return true;
    }

    QIODevice& m_device;
    char m_buffer[64 * 1024];
    qint64 m_at = 0;
    qint64 m_end = 0;
};

// Kept free of C++ objects with destructors, since libjpeg leaves it by longjmp.
bool decodeInto(const QByteArray& data, QImage& image, char* errorText)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failDecoding;
    errors.base.output_message = ignoreMessage;
    if (setjmp(errors.jump)) {
        std::strncpy(errorText, errors.text, JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX; // libjpeg-turbo writes QImage's RGB32 layout directly
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        std::strncpy(errorText, "picture too large", JMSG_LENGTH_MAX);
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}
} // namespace

QImage decodeJpeg(const QByteArray& data)
{
    QImage image;
    char errorText[JMSG_LENGTH_MAX] = {};
    if (data.isEmpty())
        throw PinnwerkError::catalogued(QT_TRANSLATE_NOOP("Errors", "JPEG-Bild fehlt"));
    if (!decodeInto(data, image, errorText))
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "JPEG-Bild kann nicht gelesen werden: %1"),
            {QString::fromLocal8Bit(errorText)});
    return image;
}

int countJpegScans(QIODevice& device, int enough)
{
    auto in = std::make_unique<ByteSource>(device);
    int scans = 0;
    for (;;) {
        // Markers are found as the decoder finds them: a 0xFF byte, any fill
        // bytes, then the code. Within a scan's data 0xFF 0x00 is a data
        // byte and the restart markers carry no length.
        if (!in->skipPastFF())
            return scans;
        int marker = in->next();
        while (marker == 0xff)
            marker = in->next();
        if (marker < 0 || marker == 0xd9) // the data's end, the image's end
            return scans;
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd8))
            continue;
        const int high = in->next();
        const int low = in->next();
        if (low < 0)
            return scans;
        if (marker == 0xda && ++scans >= enough)
            return scans;
        const int length = high << 8 | low;
        if (length < 2 || !in->skip(length - 2))
            return scans;
    }
}
