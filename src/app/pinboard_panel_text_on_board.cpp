#include "app/pinboard_panel.h"

#include "model/tasks/text_on_board.h"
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
struct Refusal {
    const char* german;
    const char* english;
};
constexpr Refusal kTooLong{"Der Text ist zu lang: das Textfeld nimmt höchstens %1 Zeichen auf.",
                           "The text is too long: the text box takes at most %1 characters."};
constexpr Refusal kTooLarge{
    "Das Eingefügte ist zu groß: höchstens %1 MB, Bilder höchstens %2 × %2 Bildpunkte.",
    "What was pasted is too large: at most %1 MB, pictures at most %2 × %2 pixels."};
} // namespace

// The text box has refused a paste, a drop or a key: it says why, and stays
// as it was.
void PinboardPanel::RichEdit1Refused(TextBox::Refusal why)
{
    const bool german = language() == Language::German;
    const QLocale numbers(german ? QLocale::German : QLocale::English);
    const Refusal& refusal = why == TextBox::Refusal::TooLong ? kTooLong : kTooLarge;
    const QString text = QString::fromUtf8(german ? refusal.german : refusal.english);
    if (why == TextBox::Refusal::TooLong)
        m_services.messages->message(text.arg(numbers.toString(TextBox::kMaxCharacters)));
    else
        m_services.messages->message(
            text.arg(TextBox::kMaxPasteBytes / (1024 * 1024)).arg(TextBox::kMaxPictureSide));
}
