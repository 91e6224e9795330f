// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/spin_edit.h"

#include <QLineEdit>

#include <algorithm>

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent)
{
    // Latin digits in every locale, as the window has always shown them:
    // the spin box would otherwise write the locale's own ("٧").
    setLocale(QLocale::c());
}

std::optional<int> SpinEdit::number(const QString& text) const
{
    // What the field shows, or the digits of the user's own locale typed in.
    const QString trimmed = text.trimmed();
    for (const QLocale& reading : {locale(), QLocale()}) {
        bool ok = false;
        const int value = reading.toInt(trimmed, &ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

int SpinEdit::textValue() const
{
    return number(lineEdit()->text()).value_or(minimum());
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    const QString text = input.trimmed();
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+"))
        return QValidator::Intermediate;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isDigit() && !(i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'))))
            return QValidator::Invalid;
    }
    // Within the range the text is a value; outside it stands as typed
    // until the field loses the focus.
    return number(text) ? QValidator::Acceptable : QValidator::Invalid;
}

int SpinEdit::valueFromText(const QString& text) const
{
    const std::optional<int> value = number(text);
    return value ? std::clamp(*value, minimum(), maximum()) : minimum();
}
