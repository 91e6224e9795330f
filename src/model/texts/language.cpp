#include "model/texts/language.h"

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
    case Language::Neither:
        break;
    }
    return 0;
}
