// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The language the window speaks. Neither: a language was picked that the
// program does not speak yet; the window falls back to English at once.
// Texts that exist in German and English are German only for German.
// Swedish to Arabic are chosen from the language menu only.
enum class Language { German, English, Neither, Swedish, Esperanto, Turkish, Ukrainian, Arabic };

// The choice as the user's store keeps it ("lng"): 1 German, 2 English.
// Any other number is no choice, and Neither is never stored (0).
std::optional<Language> languageFromCode(std::int32_t code);
std::int32_t languageCode(Language language);

// The languages of the language menu, in its order, German and English first.
const std::vector<Language>& menuLanguages();
// The language's name in itself ("Deutsch", "Svenska"); empty for Neither.
QString nativeName(Language language);
// The language's code, as the catalogues and Qt's own translations name it
// ("de", "sv"); empty for Neither.
QString languageTag(Language language);
// The other languages as the user's store keeps them ("lang", beside
// "lng"): 3 Swedish to 7 Arabic; any other number is none of them.
std::optional<Language> otherLanguageFromCode(std::int32_t code);
std::int32_t otherLanguageCode(Language language);
// The name the user's store keeps that value under, beside "lng"; 0 or
// missing is none of them.
QString otherLanguageKey();
// The language of the language menu kept from the last run, if one is; a
// value that is none of them, or a store that cannot be read, is none.
std::optional<Language> storedOtherLanguage();
// Arabic is written from right to left.
bool rightToLeft(Language language);
