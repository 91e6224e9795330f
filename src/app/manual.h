// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/texts/menu_texts.h"

#include <QDialog>
#include <QImage>

class QLabel;
class QListWidget;
class QPushButton;

// The manual built into the program: a few pages, each a picture of the
// board and a short text, in German or English. It is no modal dialog, so
// the window stays usable while the manual is open beside it.
class ManualDialog : public QDialog {
    Q_OBJECT
public:
    explicit ManualDialog(QWidget* parent = nullptr);

    // The texts in the window's language; the page shown stays.
    void setLanguage(Language language);
    Language language() const { return m_language; }

    int pageCount() const;
    int page() const { return m_page; }
    void showPage(int page);

    // The title and the text of the page shown.
    QString pageTitle() const;
    QString pageText() const;
    const QImage& picture() const { return m_picture; }

    // A page's picture: the board as the window renders it, with the page's
    // bands and what the page explains drawn over it.
    static QImage illustration(ManualPage::Picture picture, Language language);

    QListWidget* contents = nullptr;
    QLabel* titleLabel = nullptr;
    QLabel* pictureLabel = nullptr;
    QLabel* textLabel = nullptr;
    QLabel* pageLabel = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* nextButton = nullptr;
    QPushButton* closeButton = nullptr;

private:
    void applyTexts();

    Language m_language = Language::German;
    int m_page = 0;
    QImage m_picture;
};
