// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/board/pictures.h"

#include "model/board/board_kind.h"

#include "model/errors.h"
#include "model/image/bitmap_file.h"
#include "model/image/canvas.h"
#include "model/image/jpeg_image.h"

#include <QResource>

#include <map>

namespace {
// `inPlace` tells whether the bytes are the program's own, there for the
// whole run, or a decompressed copy.
QByteArray resource(const QString& name, bool* inPlace = nullptr)
{
    const QResource stored(QStringLiteral(":/pictures/") + name);
    if (!stored.isValid())
        throw PinnwerkError::catalogued(QT_TRANSLATE_NOOP("Errors", "Bild '%1' fehlt im Programm"),
                                        {name});
    const bool uncompressed = stored.compressionAlgorithm() == QResource::NoCompression;
    if (inPlace)
        *inPlace = uncompressed;
    // Uncompressed pictures are read where they lie in the program.
    if (uncompressed)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(stored.data()),
                                       qsizetype(stored.size()));
    return stored.uncompressedData();
}

QImage bitmapResource(const QString& name)
{
    bool inPlace = false;
    const QByteArray bytes = resource(name, &inPlace);
    // The board photograph is stored ready to show: decoding it would fill
    // 1.4 MB of fresh memory at every start.
    if (inPlace)
        if (auto ready = BitmapFile::viewPlainBmp(bytes))
            return *ready;
    if (auto plain = BitmapFile::decodePlainBmp(bytes, 1 << 14))
        return *plain;
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Bild '%1' kann nicht gelesen werden"), {name});
    return image.convertToFormat(Canvas::kFormat);
}
} // namespace

namespace {
// The other boards' pictures, decoded on first use. Only the GUI thread
// asks for them.
std::map<int, QImage>& decodedBoards()
{
    static std::map<int, QImage> boards;
    return boards;
}
} // namespace

namespace Pictures {
const QImage& board()
{
    static const QImage picture = bitmapResource(QStringLiteral("feld.bmp"));
    return picture;
}

const QImage& boardFor(const BoardKind& kind)
{
    if (kind.isStandard())
        return board();
    auto& boards = decodedBoards();
    const auto found = boards.find(kind.number());
    if (found != boards.end())
        return found->second;
    const QString name = kind.pictureName();
    QImage image;
    if (!image.loadFromData(resource(name), "PNG") || image.width() != BitmapFile::kBoardSide ||
        image.height() != BitmapFile::kBoardSide)
        throw PinnwerkError::catalogued(
            QT_TRANSLATE_NOOP("Errors", "Bild '%1' kann nicht gelesen werden"), {name});
    return boards.emplace(kind.number(), image.convertToFormat(Canvas::kFormat)).first->second;
}

int decodedBoardCount()
{
    return int(decodedBoards().size());
}

const QImage& boardSnapshot()
{
    static const QImage picture = bitmapResource(QStringLiteral("start_snapshot.bmp"));
    return picture;
}

const QImage& background()
{
    static const QImage picture = decodeJpeg(resource(QStringLiteral("background.jpg")));
    return picture;
}

const QImage& icon()
{
    static const QImage picture = bitmapResource(QStringLiteral("icon32.bmp"));
    return picture;
}
} // namespace Pictures
