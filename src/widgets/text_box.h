// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextEdit>

class QTextEdit;

// Appends the lines to the box, one paragraph each, as plain text so that
// every blank stays as written. Into an empty box the first line goes into
// its one empty paragraph, as the box's own append does.
void appendLines(QTextEdit* box, const QStringList& lines);

// The first line of a text box as the box shows it: with word wrap on, its
// first display line; the empty text for an empty box.
QString firstDisplayLine(QTextEdit* box);

// The window's rich-text box. What is pasted or dropped into it brings its
// text and formats, and the pictures it carries within itself (as data
// addresses), but nothing it only names: no picture, style sheet or
// background is read from a file or anywhere else. The box holds at most
// kMaxCharacters; a paste or drop that would pass it, or that is larger than
// kMaxPasteBytes or carries a picture larger than kMaxPictureSide, is
// refused whole, and so is typing beyond it: the box stays as it was and
// says why through refused().
class TextBox : public QTextEdit {
    Q_OBJECT
public:
    static constexpr int kMaxCharacters = 10000;
    static constexpr qsizetype kMaxPasteBytes = 4 * 1024 * 1024;
    static constexpr int kMaxPictureSide = 2000;

    enum class Refusal {
        TooLong,  // the text would pass kMaxCharacters
        TooLarge, // the data or one of its pictures is too large
    };

    explicit TextBox(QWidget* parent = nullptr);

    // The characters of the text, paragraph breaks counted, pictures one each.
    int characterCount() const;

signals:
    void refused(TextBox::Refusal why);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // Whether `added` more characters fit in place of the selection.
    bool fits(qsizetype added) const;

    int m_pictures = 0; // names given to pasted pictures so far
};
