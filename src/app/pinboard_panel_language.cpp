// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pinboard_panel.h"

#include "app/pinboard_panel_ui.h"
#include "model/errors.h"
#include "model/sheet/protocol_sheet.h"
#include "model/tasks/task_catalogue.h"
#include "model/texts/captions.h"
#include "model/texts/catalogue.h"
#include "model/texts/user_store.h"
#include "widgets/focus_frame.h"
#include "widgets/messages.h"
#include "widgets/spin_edit.h"
#include "widgets/text_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QRadioButton>
#include <QTextEdit>
#include <QTranslator>

#include <map>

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
    // The captions that are numbers (the two stroke widths, the half
    // diagonals' step) keep their numbers, in the language's digits.
    for (const char* name : {"Button19", "Button15", "Button24"})
        if (auto* control = window->findChild<QAbstractButton*>(QString::fromLatin1(name)))
            control->setText(textsIn(language).digits(westernDigits(control->text())));
    // So does the stroke width field, which reads 0-9 in every language.
    if (auto* field = window->findChild<SpinEdit*>(QStringLiteral("SpinEdit1")))
        field->setLocale(keepsWindowNumbers(language) ? QLocale::c() : numberLocale(language));
}

bool useQtTexts(Language language)
{
    // Qt speaks English of itself, and Neither is English at once.
    const bool own = language != Language::English && language != Language::Neither;
    // One translator per language for the whole run, loaded when the
    // language is first asked for and then only put in and taken out as the
    // language changes.
    struct Loaded {
        QTranslator* translator;
        bool loaded;
    };
    static std::map<Language, Loaded> translators;
    static QTranslator* installed = nullptr;
    Loaded wanted{nullptr, true};
    if (own) {
        auto found = translators.find(language);
        if (found == translators.end()) {
            auto* translator = new QTranslator(QCoreApplication::instance());
            const bool loaded =
                translator->load(QStringLiteral("qtbase_") + languageTag(language),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            found = translators.emplace(language, Loaded{translator, loaded}).first;
        }
        wanted = found->second;
    }
    // Qt keeps a list of translators: installed twice, it would be there twice.
    if (installed)
        QCoreApplication::removeTranslator(installed);
    installed = nullptr;
    if (wanted.translator && wanted.loaded) {
        QCoreApplication::installTranslator(wanted.translator);
        installed = wanted.translator;
    }
    return wanted.loaded;
}
} // namespace

// The running task written again (in `language`, which the radio buttons or
// the menu have made the window's), then the captions, the band tools' and
// every other text.
void PinboardPanel::showTextsIn(Language language)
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
    applyLanguageEverywhere(language);
}

// Both appliers: the running task is written again (in the language now
// checked), then the captions and Qt's own texts, then the stored number.
void PinboardPanel::applyLanguage(Language language)
{
    showTextsIn(language);
    UserStore store;
    store.writeInteger(QStringLiteral("lng"), languageCode(language));
    // German or English chosen again: no other language is kept any more.
    if (m_otherLanguage) {
        m_otherLanguage.reset();
        if (store.valueExists(otherLanguageKey()))
            store.writeInteger(otherLanguageKey(), 0);
    }
}

void PinboardPanel::applyLanguageEverywhere(Language language)
{
    useQtTexts(language);
    const bool other = otherLanguageCode(language) != 0;
    ProtocolSheet::setLanguage(other ? language : Language::German);
    // The direction is changed only into and out of a language written from
    // right to left, so that Qt's own -reverse stays as it was asked for.
    // The controls stand at places of their own, which no layout mirrors:
    // they are mirrored, each within its parent, the board with them.
    // The board's picture is not mirrored, so a press lands on its pin.
    if (m_mirrored != rightToLeft(language)) {
        m_mirrored = !m_mirrored;
        QGuiApplication::setLayoutDirection(m_mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        arrangeControls();
    }
}

void PinboardPanel::chooseLanguage(Language language)
{
    if (language == Language::German || language == Language::English) {
        // The hint shown in another language is shown again in the new one.
        const bool hintShown =
            m_otherLanguage && !firstDisplayLine(RichEdit1).isEmpty() &&
            firstDisplayLine(RichEdit1) == TaskCatalogue::hintText(*m_otherLanguage).value(0);
        checkFromCode(language == Language::German ? RadioButton1 : RadioButton2);
        if (hintShown)
            Button26Click();
        return;
    }
    if (otherLanguageCode(language) != 0)
        applyOtherLanguage(language);
}

void PinboardPanel::applyOtherLanguage(Language language)
{
    const Language before = this->language();
    const bool hintShown = before != Language::Neither && !firstDisplayLine(RichEdit1).isEmpty() &&
                           firstDisplayLine(RichEdit1) == TaskCatalogue::hintText(before).value(0);
    m_otherLanguage = language;
    // None of the radio buttons is checked: each is taken out of the group
    // for a moment, so that it can be unchecked.
    for (QRadioButton* button : {RadioButton1, RadioButton2, RadioButton5, RadioButton6}) {
        if (!button->isChecked())
            continue;
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
    // As the radio buttons' appliers do: the running task in the new
    // language, the captions and every other text, then the stored value.
    showTextsIn(language);
    if (hintShown)
        Button26Click();
    emit otherLanguageApplied();
    UserStore().writeInteger(otherLanguageKey(), otherLanguageCode(language));
}

// A language of the menu kept from the last run, after German or English
// have been applied as always. A value that cannot be read is no language.
void PinboardPanel::applyStoredOtherLanguage()
{
    if (const auto language = storedOtherLanguage())
        applyOtherLanguage(*language);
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
