#include "app/form1.h"

#include "lang/captions.h"
#include "lang/language.h"
#include "platform/messages.h"
#include "platform/user_store.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {
enum class Language { German, English };

void applyCaptions(QWidget* window, Language language)
{
    for (const CaptionRow& row : captionTable()) {
        auto* control = window->findChild<QAbstractButton*>(QString::fromLatin1(row.control));
        if (control)
            control->setText(language == Language::German ? row.german : row.english);
    }
}

void storeLanguage(std::int32_t number)
{
    UserStore store;
    store.writeInteger(QStringLiteral("lng"), number);
}
} // namespace

void TForm1::Button22Click()
{
    if (state.TaskCode == 1)
        Button6Click();
    if (state.TaskCode == 2)
        Button7Click();
    if (state.TaskCode == 3)
        Button9Click();
    applyCaptions(this, Language::German);
    storeLanguage(1);
}

void TForm1::Button21Click()
{
    if (state.TaskCode == 1)
        Button6Click();
    if (state.TaskCode == 2)
        Button7Click();
    if (state.TaskCode == 3)
        Button9Click();
    applyCaptions(this, Language::English);
    storeLanguage(2);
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

void TForm1::RadioButton1Click()
{
    Button22Click();
    if (firstDisplayLine(RichEdit1) == QStringLiteral("Do the tasks by drawing one single area"))
        Button26Click();
}

void TForm1::RadioButton2Click()
{
    Button21Click();
    if (firstDisplayLine(RichEdit1) ==
        QStringLiteral("Löse die Aufgaben indem du eine einzelne Fläche"))
        Button26Click();
}

void TForm1::RadioButton5Click()
{
    m_services.messages->message(QStringLiteral("Översättning in progress!"));
    checkFromCode(RadioButton2);
}

void TForm1::RadioButton6Click()
{
    m_services.messages->message(QStringLiteral("ankorau ne pretas!"));
    checkFromCode(RadioButton2);
}
