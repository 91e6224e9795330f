// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "model/tasks/text_on_board.h"
#include "model/texts/catalogue.h"
#include "widgets/messages.h"

#include "widgets/window_font.h"

#include <QLocale>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

void PinboardPanel::RichEditToCanvas(QTextEdit* richEdit, Board& board, int pixelsPerInch)
{
    // The box shows its text at the window's scale; the board takes it at
    // the window font's own size, whatever the scale.
    const QTextDocument* shown = richEdit->document();
    std::unique_ptr<QTextDocument> atOwnSize;
    if (shown->defaultFont() != windowFont()) {
        atOwnSize.reset(shown->clone());
        atOwnSize->setDefaultFont(windowFont());
    }
    drawTextOnBoard(board, atOwnSize ? *atOwnSize : *shown, richEdit->palette(), pixelsPerInch);
}

void PinboardPanel::Button20Click()
{
    // The text is painted through the board like every other drawing: the
    // board keeps it as a patch and tells the picture what changed.
    RichEditToCanvas(RichEdit1, canvas(), pixelsPerInch());
}

namespace {
// The refusals, in German; context "Messages".
const char* const kTooLong = QT_TRANSLATE_NOOP(
    "Messages", "Der Text ist zu lang: das Textfeld nimmt höchstens %1 Zeichen auf.");
const char* const kTooLarge = QT_TRANSLATE_NOOP(
    "Messages",
    "Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.");
} // namespace

// The text box has refused a paste, a drop or a key: it says why, and stays
// as it was.
void PinboardPanel::RichEdit1Refused(TextBox::Refusal why)
{
    const Language language = this->language();
    const QLocale numbers = language == Language::German    ? QLocale(QLocale::German)
                            : language == Language::English ? QLocale(QLocale::English)
                                                            : numberLocale(language);
    const char* refusal = why == TextBox::Refusal::TooLong ? kTooLong : kTooLarge;
    const QString text = textsIn(language).translate("Messages", refusal);
    if (why == TextBox::Refusal::TooLong)
        m_services.messages->message(text.arg(numbers.toString(TextBox::kMaxCharacters)));
    else
        m_services.messages->message(
            text.arg(textsIn(language).number(TextBox::kMaxPasteBytes / (1024 * 1024)),
                     textsIn(language).number(TextBox::kMaxPictureSide)));
}
