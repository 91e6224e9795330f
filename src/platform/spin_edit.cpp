/*
 * Reads and checks whole numbers typed into a spin box, ignoring surrounding spaces. Text that is
 * no number counts as the minimum.
 */
#include "platform/spin_edit.h"

#include <QLineEdit>

#include <algorithm>

int SpinEdit::textValue() const
{
    bool ok = false;
    const int value = lineEdit()->text().trimmed().toInt(&ok);
    // Not clamped, unlike valueFromText: with a maximum of 100, a typed 250 gives 250 here and 100
    // there.
    return ok ? value : minimum();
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
    // Digits alone are not enough: a number too large for int fails here and is refused.
    bool ok = false;
    text.toInt(&ok);
    // Within the range the text is a value; outside it stands as typed
    // until the field loses the focus.
    return ok ? QValidator::Acceptable : QValidator::Invalid;
}

int SpinEdit::valueFromText(const QString& text) const
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::clamp(value, minimum(), maximum()) : minimum();
}
