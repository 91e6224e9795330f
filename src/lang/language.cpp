#include "app/form1.h"

#include "lang/captions.h"
#include "lang/language.h"
#include "platform/messages.h"
#include "platform/user_store.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTranslator>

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

// Both appliers: the running task is written again (in the language now
// checked), then the captions and Qt's own texts, then the stored number.
void applyLanguage(TForm1& form, Language language)
{
    if (form.state.TaskCode == 1)
        form.Button6Click();
    if (form.state.TaskCode == 2)
        form.Button7Click();
    if (form.state.TaskCode == 3)
        form.Button9Click();
    applyCaptions(&form, language);
    useQtTexts(language == Language::German);
    UserStore store;
    store.writeInteger(QStringLiteral("lng"), language == Language::German ? 1 : 2);
}
} // namespace

bool useQtTexts(bool german)
{
    // One translator for the whole run, loaded when German is first asked
    // for and then only put in and taken out as the language changes.
    static QTranslator* translator = nullptr;
    static bool loaded = false;
    if (german && !translator) {
        translator = new QTranslator(QCoreApplication::instance());
        loaded = translator->load(QStringLiteral("qtbase_de"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    if (!translator)
        return true; // Qt speaks English of itself
    // Qt keeps a list of translators: installed twice, it would be there twice.
    QCoreApplication::removeTranslator(translator);
    if (german && loaded)
        QCoreApplication::installTranslator(translator);
    return !german || loaded;
}

void TForm1::Button22Click()
{
    applyLanguage(*this, Language::German);
}

void TForm1::Button21Click()
{
    applyLanguage(*this, Language::English);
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
