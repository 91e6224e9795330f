// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts/language.h"

#include "model/errors.h"
#include "model/texts/user_store.h"

namespace {
// Ties each language to its menu name, its tag and its stored number by one table that the lookups
// search. There are two separate numberings: languageCode() covers German and English,
// otherLanguageCode() the rest, and each gives 0 for the languages of the other. The stored choice
// among the rest is read from the user's store and goes through otherLanguageFromCode().
// Language::Neither has no row, so its name and tag are empty and both its codes are 0.
struct LanguageRow {
    Language language;
    const char* name; // UTF-8
    const char* tag;
    std::int32_t otherCode; // 0: kept in "lng", not in "lang"
};

const std::vector<LanguageRow>& rows()
{
    // The order of the rows is the order of menuLanguages(). The numbers are matched against
    // stored values, so changing one would turn a user's saved choice into another language or
    // none.
    static const std::vector<LanguageRow> table{
        {Language::German, "Deutsch", "de", 0},  {Language::English, "English", "en", 0},
        {Language::Swedish, "Svenska", "sv", 3}, {Language::Esperanto, "Esperanto", "eo", 4},
        {Language::Turkish, "Türkçe", "tr", 5},  {Language::Ukrainian, "Українська", "uk", 6},
        {Language::Arabic, "العربية", "ar", 7},
    };
    return table;
}

// The pointer leads into the static table and stays valid; it is null for a language without a
// row, so callers test it first.
const LanguageRow* row(Language language)
{
    for (const LanguageRow& r : rows())
        if (r.language == language)
            return &r;
    return nullptr;
}
} // namespace

std::optional<Language> languageFromCode(std::int32_t code)
{
    if (code == 1)
        return Language::German;
    if (code == 2)
        return Language::English;
    return std::nullopt;
}

std::int32_t languageCode(Language language)
{
    switch (language) {
    case Language::German:
        return 1;
    case Language::English:
        return 2;
    default:
        break;
    }
    // languageFromCode() does not take 0 back as a language.
    return 0;
}

const std::vector<Language>& menuLanguages()
{
    static const std::vector<Language> languages = [] {
        std::vector<Language> list;
        for (const LanguageRow& r : rows())
            list.push_back(r.language);
        return list;
    }();
    return languages;
}

QString nativeName(Language language)
{
    const LanguageRow* r = row(language);
    return r ? QString::fromUtf8(r->name) : QString();
}

QString languageTag(Language language)
{
    const LanguageRow* r = row(language);
    return r ? QString::fromLatin1(r->tag) : QString();
}

std::optional<Language> otherLanguageFromCode(std::int32_t code)
{
    // The test for 0 comes first because German and English carry it: without it a stored 0 would
    // be read as German, the first row.
    for (const LanguageRow& r : rows())
        if (r.otherCode != 0 && r.otherCode == code)
            return r.language;
    return std::nullopt;
}

std::int32_t otherLanguageCode(Language language)
{
    const LanguageRow* r = row(language);
    return r ? r->otherCode : 0;
}

bool rightToLeft(Language language)
{
    // Texts::isolated() depends on this, so another language written from right to left has to be
    // added here as well as to the table.
    return language == Language::Arabic;
}

QString otherLanguageKey()
{
    return QStringLiteral("lang");
}

std::optional<Language> storedOtherLanguage()
{
    // A store that fails with a PinnwerkError counts as no choice; other exceptions pass on to the
    // caller.
    try {
        UserStore store;
        if (!store.valueExists(otherLanguageKey()))
            return std::nullopt;
        // A stored 5 gives Turkish; a number no row has, such as 9, gives nothing, just like a
        // missing value.
        return otherLanguageFromCode(store.readInteger(otherLanguageKey()));
    } catch (const PinnwerkError&) {
        return std::nullopt;
    }
}
