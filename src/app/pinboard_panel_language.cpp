#include "app/pinboard_panel.h"

#include "app/pinboard_panel_ui.h"
#include "model/texts/captions.h"
#include "model/texts/catalogue.h"
#include "model/texts/user_store.h"
#include "widgets/messages.h"
#include "widgets/text_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRadioButton>
#include <QTextEdit>
#include <QTranslator>

namespace {
// Qt's own texts (the colour and file dialogs, the buttons of the message
// boxes) in German or in Qt's own English, from the translations installed
// with Qt. Returns false when German was asked for and cannot be loaded;
// Qt's texts are then English.
bool useQtTexts(Language language);

void applyWindowTexts(QWidget* window, Language language)
{
    const Texts texts = textsIn(language);
    for (const WindowTextRow& row : windowTexts())
        setWindowText(window, row, texts.translate("Window", row.source));
}

void applyCaptions(QWidget* window, Language language)
{
    for (const CaptionRow& row : captionTable()) {
        auto* control = window->findChild<QAbstractButton*>(QString::fromLatin1(row.control));
        if (control)
            control->setText(captionText(row, language));
    }
}

bool useQtTexts(Language language)
{
    const bool german = language == Language::German;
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
} // namespace

// Both appliers: the running task is written again (in the language now
// checked), then the captions and Qt's own texts, then the stored number.
void PinboardPanel::applyLanguage(Language language)
{
    if (state.TaskCode == 1)
        Button6Click();
    if (state.TaskCode == 2)
        Button7Click();
    if (state.TaskCode == 3)
        Button9Click();
    applyCaptions(this, language);
    applyWindowTexts(this, language);
    applyBandTexts(language);
    useQtTexts(language);
    UserStore store;
    store.writeInteger(QStringLiteral("lng"), languageCode(language));
}

void PinboardPanel::Button22Click()
{
    applyLanguage(Language::German);
}

void PinboardPanel::Button21Click()
{
    applyLanguage(Language::English);
}

void PinboardPanel::RadioButton1Click()
{
    Button22Click();
    if (firstDisplayLine(RichEdit1) == QStringLiteral("Do the tasks by drawing one single area"))
        Button26Click();
}

void PinboardPanel::RadioButton2Click()
{
    Button21Click();
    if (firstDisplayLine(RichEdit1) ==
        QStringLiteral("Löse die Aufgaben indem du eine einzelne Fläche"))
        Button26Click();
}

void PinboardPanel::RadioButton5Click()
{
    m_services.messages->message(QStringLiteral("Översättning in progress!"));
    checkFromCode(RadioButton2);
}

void PinboardPanel::RadioButton6Click()
{
    m_services.messages->message(QStringLiteral("ankorau ne pretas!"));
    checkFromCode(RadioButton2);
}
