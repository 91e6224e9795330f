#pragma once

#include <QSpinBox>

// The stroke-width field as the window needs it. Its value is its text read
// as a whole number, and a text that is no number reads as the minimum. A
// whole number outside the range may be typed and stands as typed until the
// field loses the focus, when it is brought into the range; arrows, keys and
// values set by code stay within the range, as in any spin box.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr) : QSpinBox(parent) {}

    // What the handlers read as the field's value.
    int textValue() const;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    // A number beyond the range, once it is taken in, lands on the range's end.
    int valueFromText(const QString& text) const override;
};
