// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/language.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <exception>

// The program's texts are written in German where they are used (marked
// with QT_TRANSLATE_NOOP or passed to translate() with their context, so
// that lupdate finds them); every other language, English too, is a
// catalogue translations/pinnwerk_<tag>.ts, compiled into the program.
// A language's catalogue is loaded the first time one of its texts is
// asked for, so a German start loads none.
class Texts {
public:
    explicit Texts(Language language) : m_language(language) {}

    // The text in the language; German and a text the catalogue lacks give
    // the source itself. Neither speaks English, as the window falls back to
    // English.
    // With n >= 0, "%n" in the text becomes n in the language's digits and
    // the catalogue picks the plural form of n.
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const;
    // The text of an exception as the error box shows it: a message of the
    // catalogue in the language, any other message as it stands.
    QString error(const std::exception& e) const;
    // A file name, printer or address as it stands inside a sentence of the
    // language: in a language written from right to left it is isolated, so
    // that it keeps its own direction and does not pull the sentence's
    // punctuation into it.
    QString isolated(const QString& name) const;
    // Several lines kept as one text, split at its line breaks.
    QStringList lines(const char* context, const char* source) const;

    // A whole number as the language writes it: German and English as the
    // window always did, the other languages in their own digits.
    QString number(qlonglong value) const;
    // A decimal number with the given places, the same way; German and
    // English write a decimal comma.
    QString decimal(double value, int places) const;
    // A text of numbers written with the digits 0-9 ("2·√2", "1 = 3 + 8/2"),
    // each digit in the language's own: German and English as it stands.
    // For texts made of numbers and the catalogue's words only, never for
    // one that can hold a name, an address or what a user typed.
    QString digits(const QString& text) const;

    Language language() const { return m_language; }

private:
    Language m_language;
};

inline Texts textsIn(Language language)
{
    return Texts(language);
}

// The language the error messages are written in: the window always showed
// them in German in English too, and still does; the other languages have
// their own.
Language errorLanguage(Language language);

// The language of texts that once took a flag, true German and false
// English, and now take any language too.
struct TextLanguage {
    TextLanguage(bool german) : language(german ? Language::German : Language::English) {}
    TextLanguage(Language language) : language(language) {}
    Texts texts() const { return Texts(language); }
    // The decimal separator: a comma in German, a point in English, the
    // language's own in the others.
    QChar decimalPoint() const;

    Language language;
};

// German and English write numbers as the window always did (0-9, a decimal
// comma in both); the other languages as their countries do.
bool keepsWindowNumbers(Language language);
// The text with the digits of any script ("٤") written as 0-9.
QString westernDigits(QString text);

// How numbers are written in the language: German and English keep the
// window's own way (a decimal comma in both); the other languages write
// numbers as their countries do.
QLocale numberLocale(Language language);
