// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/image/picture_pool.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

namespace {
// The bookkeeping record that travels with each buffer. blank() hands it to QImage as the cleanup
// argument, so the size needed for reuse is still known when the picture gives the memory back.
struct Block {
    void* data;
    size_t bytes;
};

class Pool {
public:
    // Matches on the exact byte count, so a larger kept block is not used for a smaller picture. A
    // block found leaves the list and belongs to the caller. The malloc runs after the lock is
    // released, and null means that it failed.
    Block* take(size_t bytes)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            for (auto it = m_free.begin(); it != m_free.end(); ++it)
                if ((*it)->bytes == bytes) {
                    Block* block = *it;
                    m_free.erase(it);
                    return block;
                }
        }
        void* data = std::malloc(bytes);
        return data ? new Block{data, bytes} : nullptr;
    }

    // Called by QImage's cleanup, on whichever thread drops the last copy. With kKeptBlocks
    // already waiting, the block is freed instead, outside the lock.
    void giveBack(Block* block)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (int(m_free.size()) < PicturePool::kKeptBlocks) {
                m_free.push_back(block);
                return;
            }
        }
        std::free(block->data);
        delete block;
    }

private:
    std::mutex m_mutex;
    std::vector<Block*> m_free;
};

// Never destroyed: pictures may outlive every other static object.
Pool& pool()
{
    static Pool* const instance = new Pool;
    return *instance;
}

void giveBack(void* block)
{
    pool().giveBack(static_cast<Block*>(block));
}
} // namespace

namespace PicturePool {
QImage blank(QSize size, QImage::Format format, qsizetype stride)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    // The stride Qt gives its own pictures of this size and format.
    const qsizetype packed =
        ((qsizetype(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32) * 4;
    // A row of 5 pixels at 24 bits packs to (120 + 31) / 32 * 4 = 16 bytes. Strides of 0, 12 or 18
    // fall back to 16, while 20 is kept.
    if (stride < packed || stride % 4 != 0)
        stride = packed;
    const size_t bytes = size_t(stride) * size_t(size.height());
    Block* block = pool().take(bytes);
    if (!block)
        return QImage(size, format); // Qt reports a failed allocation its own way
    QImage picture(static_cast<uchar*>(block->data), size.width(), size.height(), stride, format,
                   giveBack, block);
    return picture;
}

QImage copy(const QImage& picture, qsizetype stride)
{
    if (picture.isNull())
        return {};
    QImage result = blank(picture.size(), picture.format(), stride);
    if (result.isNull())
        return picture.copy();
    if (result.bytesPerLine() == picture.bytesPerLine()) {
        std::memcpy(result.bits(), picture.constBits(), size_t(picture.sizeInBytes()));
    } else {
        // The two strides may differ in padding, so the smaller one covers the pixels without
        // running past either row.
        const size_t row = size_t(std::min(result.bytesPerLine(), picture.bytesPerLine()));
        for (int y = 0; y < picture.height(); ++y)
            std::memcpy(result.scanLine(y), picture.constScanLine(y), row);
    }
    if (picture.colorCount() > 0)
        result.setColorTable(picture.colorTable());
    result.setDotsPerMeterX(picture.dotsPerMeterX());
    result.setDotsPerMeterY(picture.dotsPerMeterY());
    result.setDevicePixelRatio(picture.devicePixelRatio());
    return result;
}
} // namespace PicturePool
