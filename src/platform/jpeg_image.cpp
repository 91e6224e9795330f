/*
 * Decodes JPEG bytes from memory into an RGB32 QImage, row by row, without an intermediate buffer.
 * libjpeg reports a fatal error through failDecoding, which jumps back into decodeInto; that frees
 * the decoder and returns false, and decodeJpeg turns this into a PinnwerkError, so a half-filled
 * image never reaches the caller.
 */
#include "platform/jpeg_image.h"

#include "platform/errors.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace {
struct ErrorManager {
    // Has to stay the first member: failDecoding casts libjpeg's pointer to it back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char text[JMSG_LENGTH_MAX];
};

extern "C" void failDecoding(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->text);
    // libjpeg requires that error_exit does not return to it.
    std::longjmp(manager->jump, 1);
}

extern "C" void ignoreMessage(j_common_ptr) {}

// Kept free of C++ objects with destructors, since libjpeg leaves it by longjmp.
bool decodeInto(const QByteArray& data, QImage& image, char* errorText)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failDecoding;
    errors.base.output_message = ignoreMessage;
    // Set before the first decoder call, so that every later error has a valid place to land.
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
    // QImage is null when the size is invalid or memory runs out; scanLine must not be reached
    // then.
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
        throw PinnwerkError(QStringLiteral("JPEG-Bild fehlt"));
    if (!decodeInto(data, image, errorText))
        throw PinnwerkError(QStringLiteral("JPEG-Bild kann nicht gelesen werden: %1")
                                .arg(QString::fromLocal8Bit(errorText)));
    return image;
}
