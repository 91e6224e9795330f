// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/text_box.h"

#include "model/image/bitmap_file.h"
#include "model/image/jpeg_image.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QImageReader>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <optional>
#include <vector>

void appendLines(QTextEdit* box, const QStringList& lines)
{
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    for (const QString& line : lines) {
        if (!box->document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(line);
    }
}

// The first line as the box shows it: with word wrap on, its first display line.
QString firstDisplayLine(QTextEdit* box)
{
    const QTextBlock block = box->document()->firstBlock();
    if (!block.isValid())
        return {};
    // Lays the block out for the box's current width if it has not been yet.
    box->document()->documentLayout()->blockBoundingRect(block);
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0)
        return block.text();
    const QTextLine line = layout->lineAt(0);
    QString shown = block.text().mid(line.textStart(), line.textLength());
    // The blanks at which a line wraps are not shown on either line.
    if (layout->lineCount() > 1) {
        while (shown.endsWith(QLatin1Char(' ')))
            shown.chop(1);
    }
    return shown;
}

namespace {
// Where pasted text names a style sheet, a background or a picture that it
// does not carry, the parser asks its document; this one gives nothing.
class SealedDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant::fromValue(QByteArray()); }
};

// Pasted pictures are kept in the box's document under names of this kind,
// which name nothing outside it.
const QLatin1String kPicturePrefix("pinnwerk-picture:");

// The bytes of a data address ("data:image/png;base64,...").
std::optional<QByteArray> dataOfAddress(const QString& address)
{
    if (!address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive))
        return std::nullopt;
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    if (comma < 0)
        return std::nullopt;
    const QString head = address.mid(5, comma - 5);
    const QByteArray body = QByteArray::fromPercentEncoding(address.mid(comma + 1).toLatin1());
    if (head.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive))
        return QByteArray::fromBase64(body);
    return body;
}

enum class Picture { Read, NotAPicture, TooLarge };

// Reads a picture of a plain kind (PNG, JPEG, GIF, BMP) no larger than the
// box allows. Other kinds can name further files (SVG) and are not read.
Picture readPicture(const QByteArray& data, QImage* picture)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = QImageReader::imageFormat(&buffer);
    if (format != "png" && format != "jpeg" && format != "gif" && format != "bmp")
        return Picture::NotAPicture;
    buffer.seek(0);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid())
        return Picture::NotAPicture;
    if (size.width() > TextBox::kMaxPictureSide || size.height() > TextBox::kMaxPictureSide)
        return Picture::TooLarge;
    if (format == "jpeg") {
        // Every scan of a JPEG passes over the whole picture.
        QBuffer scans;
        scans.setData(data);
        scans.open(QIODevice::ReadOnly);
        const qint64 count = countJpegScans(scans, BitmapFile::kMostJpegScans + 1);
        if (count > BitmapFile::kMostJpegScans ||
            count * size.width() * size.height() > BitmapFile::kScanPixels)
            return Picture::TooLarge;
    }
    *picture = reader.read();
    return picture->isNull() ? Picture::NotAPicture : Picture::Read;
}

// What the mime data offers, in Qt's own order of preference: Markdown where
// it comes first, then rich text, then plain text.
struct Offer {
    enum class Kind { Nothing, Markdown, Html, Plain } kind = Kind::Nothing;
    qsizetype size = 0; // bytes, or characters of plain text
    QString text;
};

Offer offerOf(const QMimeData* source, bool acceptRichText)
{
    const QStringList formats = source->formats();
    auto take = [&](Offer::Kind kind, const QString& format, const QString& before) {
        const QByteArray bytes = source->data(format);
        Offer offer{kind, bytes.size(), {}};
        if (offer.size > TextBox::kMaxPasteBytes)
            return offer;
        // HTML says its own encoding, as the mime data reads it; the rest is UTF-8.
        const auto encoding = format == QLatin1String("text/html")
                                  ? QStringConverter::encodingForHtml(bytes)
                                  : std::nullopt;
        offer.text = before + QStringDecoder(encoding.value_or(QStringConverter::Utf8))(bytes);
        return offer;
    };
    if (!formats.isEmpty() && formats.first() == QLatin1String("text/markdown"))
        return take(Offer::Kind::Markdown, formats.first(), {});
    if (acceptRichText && formats.contains(QLatin1String("application/x-qrichtext")))
        return take(Offer::Kind::Html, QStringLiteral("application/x-qrichtext"),
                    QStringLiteral("<meta name=\"qrichtext\" content=\"1\" />"));
    if (acceptRichText && source->hasHtml())
        return take(Offer::Kind::Html, QStringLiteral("text/html"), {});
    if (source->hasText()) {
        const QString text = source->text();
        return {Offer::Kind::Plain, text.size(), text};
    }
    return {};
}

// A picture that is kept, under the name it is to have in the box.
struct Kept {
    QString name;
    QImage picture;
};

// Keeps the pictures the text carries and those the box holds already, each
// under a name of the box's own; takes out every other picture, whose name
// points outside. Nothing when a picture is too large.
std::optional<std::vector<Kept>> sealPictures(QTextDocument& text, const QTextDocument& box,
                                              int* lastName)
{
    struct Found {
        int position;
        int length;
        QTextImageFormat format;
    };
    std::vector<Found> found;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat())
                found.push_back({fragment.position(), fragment.length(),
                                 fragment.charFormat().toImageFormat()});
        }

    std::vector<Kept> kept;
    // From the end, so that taking a picture out moves none still to come.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        QTextImageFormat format = it->format;
        if (format.width() > TextBox::kMaxPictureSide || format.height() > TextBox::kMaxPictureSide)
            return std::nullopt;
        QTextCursor cursor(&text);
        cursor.setPosition(it->position);
        cursor.setPosition(it->position + it->length, QTextCursor::KeepAnchor);
        const QString name = format.name();
        if (name.startsWith(kPicturePrefix) &&
            box.resource(QTextDocument::ImageResource, QUrl(name)).userType() == QMetaType::QImage)
            continue; // moved or copied within the box
        QImage picture;
        const std::optional<QByteArray> data = dataOfAddress(name);
        const Picture read = data ? readPicture(*data, &picture) : Picture::NotAPicture;
        if (read == Picture::TooLarge)
            return std::nullopt;
        if (read == Picture::NotAPicture) {
            cursor.removeSelectedText();
            continue;
        }
        format.setName(kPicturePrefix + QString::number(++*lastName));
        cursor.setCharFormat(format);
        kept.push_back({format.name(), picture});
    }
    return kept;
}
} // namespace

TextBox::TextBox(QWidget* parent) : QTextEdit(parent) {}

int TextBox::characterCount() const
{
    // The document counts the paragraph break after its last paragraph too.
    return document()->characterCount() - 1;
}

bool TextBox::fits(qsizetype added) const
{
    const QTextCursor cursor = textCursor();
    return characterCount() - (cursor.selectionEnd() - cursor.selectionStart()) + added <=
           kMaxCharacters;
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (!source)
        return;
    const Offer offer = offerOf(source, acceptRichText());
    if (offer.kind == Offer::Kind::Nothing)
        return;
    if (offer.size > kMaxPasteBytes) {
        emit refused(Refusal::TooLarge);
        return;
    }
    QTextDocumentFragment fragment;
    std::vector<Kept> pictures;
    if (offer.kind == Offer::Kind::Plain) {
        if (!fits(offer.text.size())) {
            emit refused(Refusal::TooLong);
            return;
        }
        fragment = QTextDocumentFragment::fromPlainText(offer.text);
    } else {
        // Read into a document of its own, which reads nothing the text
        // names, and checked there before the box takes any of it.
        SealedDocument text;
        text.setDefaultFont(document()->defaultFont());
        if (offer.kind == Offer::Kind::Markdown)
            text.setMarkdown(offer.text);
        else
            QTextCursor(&text).insertFragment(QTextDocumentFragment::fromHtml(offer.text, &text));
        const std::optional<std::vector<Kept>> kept = sealPictures(text, *document(), &m_pictures);
        if (!kept) {
            emit refused(Refusal::TooLarge);
            return;
        }
        if (!fits(text.characterCount() - 1)) {
            emit refused(Refusal::TooLong);
            return;
        }
        pictures = *kept;
        fragment = QTextDocumentFragment(&text);
    }
    for (const Kept& picture : pictures)
        document()->addResource(QTextDocument::ImageResource, QUrl(picture.name), picture.picture);
    if (!fragment.isEmpty())
        textCursor().insertFragment(fragment);
    ensureCursorVisible();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool inserts =
        !text.isEmpty() &&
        (text.front().isPrint() || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    if (inserts && !isReadOnly() && !fits(text.size())) {
        event->accept();
        emit refused(Refusal::TooLong);
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (!event->commitString().isEmpty() && !isReadOnly() && !fits(event->commitString().size())) {
        event->accept();
        emit refused(Refusal::TooLong);
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

QVariant TextBox::loadResource(int, const QUrl&)
{
    // Everything the box shows is in its document: nothing is read from a
    // file or anywhere else, and nothing from a data address either.
    return QVariant::fromValue(QByteArray());
}
