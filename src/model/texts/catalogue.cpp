// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/texts/catalogue.h"

#include "model/errors.h"

#include <QCoreApplication>
#include <QTranslator>

#include <map>
#include <memory>

namespace {
// One translator per language, loaded once; null when the language has no
// catalogue in the program.
const QTranslator* catalogue(Language language)
{
    // German is the source language; null makes translate() use the source text itself.
    if (language == Language::German)
        return nullptr;
    // Neither shares the entry of English. It has no tag of its own, so a file name built from it
    // would lack the language.
    if (language == Language::Neither)
        language = Language::English;
    // The map owns the translators, so the pointers handed out stay valid while the program runs.
    static std::map<Language, std::unique_ptr<QTranslator>> loaded;
    auto found = loaded.find(language);
    if (found == loaded.end()) {
        auto translator = std::make_unique<QTranslator>();
        // A failed load is stored as null, and the test above asks for the entry, not the pointer;
        // so a missing catalogue is tried once and not again for each text.
        if (!translator->load(QStringLiteral(":/i18n/pinnwerk_%1.qm").arg(languageTag(language))))
            translator.reset();
        found = loaded.emplace(language, std::move(translator)).first;
    }
    return found->second.get();
}
} // namespace

QString Texts::translate(const char* context, const char* source, const char* disambiguation,
                         int n) const
{
    QString text;
    if (const QTranslator* translator = catalogue(m_language))
        text = translator->translate(context, source, disambiguation, n);
    // Null covers both cases: no translator at all, and a translator without this text.
    if (text.isNull())
        text = QString::fromUtf8(source);
    // QTranslator picks the plural form by n but leaves "%n" standing, so it is filled in here,
    // for the German source too. With the default of -1 it stays as it is.
    if (n >= 0)
        text.replace(QStringLiteral("%n"), number(n));
    return text;
}

QString Texts::error(const std::exception& e) const
{
    const auto* own = dynamic_cast<const PinnwerkError*>(&e);
    // Only a PinnwerkError that carries a source text can be looked up in the catalogue.
    if (!own || !own->source())
        return errorText(e);
    QStringList arguments = own->arguments();
    // Isolated before they are put in, since afterwards nothing tells where an argument begins and
    // ends.
    for (QString& argument : arguments)
        argument = isolated(argument);
    return withArguments(translate(PinnwerkError::kContext, own->source()), arguments);
}

QString Texts::isolated(const QString& name) const
{
    if (!rightToLeft(m_language))
        return name;
    // First strong isolate … pop directional isolate.
    return QChar(0x2068) + name + QChar(0x2069);
}

QStringList Texts::lines(const char* context, const char* source) const
{
    // Empty lines are kept: "a\n\nb" gives three entries. The count follows the translation, which
    // may break its lines differently from the German.
    return translate(context, source).split(QLatin1Char('\n'));
}

bool keepsWindowNumbers(Language language)
{
    return language == Language::German || language == Language::English ||
           language == Language::Neither;
}

QString westernDigits(QString text)
{
    // ASCII characters are skipped, as they need no change. "٤" has the digit value 4 and becomes
    // '0' + 4, "4".
    for (QChar& c : text)
        if (c.unicode() >= 128 && c.category() == QChar::Number_DecimalDigit)
            c = QLatin1Char(char('0' + c.digitValue()));
    return text;
}

QString Texts::number(qlonglong value) const
{
    if (keepsWindowNumbers(m_language))
        return QString::number(value);
    QLocale locale = numberLocale(m_language);
    // Without this, large numbers could get separators between their thousands, which the branch
    // above never writes.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

QString Texts::decimal(double value, int places) const
{
    // QString::number() writes a point whatever the locale, hence the replacement: 2.5 with two
    // places gives "2,50". English gets the comma here too, although decimalPoint() gives it a
    // point.
    if (keepsWindowNumbers(m_language))
        return QString::number(value, 'f', places).replace(QLatin1Char('.'), QLatin1Char(','));
    QLocale locale = numberLocale(m_language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', places);
}

QString Texts::digits(const QString& text) const
{
    if (keepsWindowNumbers(m_language))
        return text;
    const QString zero = numberLocale(m_language).zeroDigit();
    // Read as a whole code point, because a digit may take two UTF-16 units; an empty string
    // counts as the plain zero.
    const char32_t first = zero.toUcs4().value(0, U'0');
    if (first == U'0')
        return text;
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // Counts on a script's ten digits following each other in Unicode: with a zero of
            // U+0660, '4' gives U+0664.
            const char32_t digit = first + char32_t(c.unicode() - u'0');
            out += QString::fromUcs4(&digit, 1);
        } else {
            out += c;
        }
    }
    return out;
}

QLocale numberLocale(Language language)
{
    // The country matters as well as the language, since it can decide the digits: Arabic as
    // written in Egypt has its own, elsewhere 0-9 are usual.
    switch (language) {
    case Language::Swedish:
        return QLocale(QLocale::Swedish, QLocale::Sweden);
    case Language::Esperanto:
        return QLocale(QLocale::Esperanto);
    case Language::Turkish:
        return QLocale(QLocale::Turkish, QLocale::Turkey);
    case Language::Ukrainian:
        return QLocale(QLocale::Ukrainian, QLocale::Ukraine);
    case Language::Arabic:
        return QLocale(QLocale::Arabic, QLocale::Egypt);
    default:
        break;
    }
    return QLocale(QLocale::German);
}

Language errorLanguage(Language language)
{
    // Neither goes with English here, as it does in catalogue().
    if (language == Language::English || language == Language::Neither)
        return Language::German;
    return language;
}

QChar TextLanguage::decimalPoint() const
{
    if (language == Language::German)
        return QLatin1Char(',');
    if (language == Language::English || language == Language::Neither)
        return QLatin1Char('.');
    return numberLocale(language).decimalPoint().at(0);
}
