/*
 * Switches the window between German and English and stores the choice. The radio button handlers
 * call the Button21 or Button22 handler, and these share applyLanguage, which runs the current
 * task's button handler again before it replaces the captions. The two further radio buttons show
 * a message and fall back to English.
 */
#include "app/form1.h"

#include "lang/captions.h"
#include "tasks/text_box.h"
#include "platform/messages.h"
#include "platform/user_store.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {
enum class Language { German, English };

void applyCaptions(QWidget* window, Language language)
{
    for (const CaptionRow& row : captionTable()) {
        // The lookup goes by object name through nested children too; a row whose name matches no
        // button is skipped.
        auto* control = window->findChild<QAbstractButton*>(QString::fromLatin1(row.control));
        if (control)
            control->setText(language == Language::German ? row.german : row.english);
    }
}

// Both appliers: the running task is written again (in the language now
// checked), then the captions, then the stored number.
void applyLanguage(TForm1& form, Language language)
{
    if (form.state.TaskCode == 1)
        form.Button6Click();
    if (form.state.TaskCode == 2)
        form.Button7Click();
    if (form.state.TaskCode == 3)
        form.Button9Click();
    applyCaptions(&form, language);
    form.applyBandTexts(language == Language::English);
    UserStore store;
    store.writeInteger(QStringLiteral("lng"), language == Language::German ? 1 : 2);
}
} // namespace

void TForm1::Button22Click()
{
    applyLanguage(*this, Language::German);
}

void TForm1::Button21Click()
{
    applyLanguage(*this, Language::English);
}

void TForm1::RadioButton1Click()
{
    Button22Click();
    // The comparison is exact, so if the English text in RichEdit1 is reworded, this line must
    // follow or Button26Click no longer runs.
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
