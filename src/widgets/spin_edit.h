// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSpinBox>

#include <optional>

// The stroke-width field as the window needs it, in Latin digits in every
// locale. Its value is its text read as a whole number, and a text that is
// no number reads as the minimum. A whole number outside the range may be
// typed and stands as typed until the field loses the focus, when it is
// brought into the range; arrows, keys and values set by code stay within
// the range, as in any spin box.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    // What the handlers read as the field's value.
    int textValue() const;

protected:
    // The text's whole number, read with the field's Latin digits or the
    // locale's own; nothing for any other text.
    std::optional<int> number(const QString& text) const;
    QValidator::State validate(QString& input, int& pos) const override;
    // A number beyond the range, once it is taken in, lands on the range's end.
    int valueFromText(const QString& text) const override;
};
