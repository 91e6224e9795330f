#pragma once

#include <cstdint>
#include <optional>

// The language the window speaks. Neither: a language was picked that the
// program does not speak yet; the window falls back to English at once.
// Texts that exist in German and English are German only for German.
enum class Language { German, English, Neither };

// The choice as the user's store keeps it ("lng"): 1 German, 2 English.
// Any other number is no choice, and Neither is never stored (0).
std::optional<Language> languageFromCode(std::int32_t code);
std::int32_t languageCode(Language language);
