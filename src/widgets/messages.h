// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QImage;
class QWidget;

// Every box the program shows: a modal box with one OK button, captioned
// with the application title. Tests substitute a recording implementation.
class Messages {
public:
    virtual ~Messages() = default;
    // The plain message box.
    virtual void message(const QString& text) = 0;
    // The standard error box; the text arrives with its full stop already.
    virtual void error(const QString& text) = 0;
    // The plain message box with a picture beside the text (a measured
    // share of the board); where no picture can be shown, the text alone.
    virtual void messageWithPicture(const QString& text, const QImage& picture)
    {
        (void)picture;
        message(text);
    }
    // The message, with the picture where it is not null, and details in
    // smaller print below it; where no details can be shown, without them.
    virtual void messageWithDetails(const QString& text, const QImage& picture,
                                    const QString& details);
    // A question with the buttons Yes and No; true for Yes. Where nobody can
    // be asked, the text is shown and the answer is No.
    virtual bool ask(const QString& text)
    {
        message(text);
        return false;
    }
};

class QtMessages final : public Messages {
public:
    void message(const QString& text) override;
    void messageWithPicture(const QString& text, const QImage& picture) override;
    void messageWithDetails(const QString& text, const QImage& picture,
                            const QString& details) override;
    void error(const QString& text) override;
    bool ask(const QString& text) override;
};

// The caption of every box and the title of the application.
inline QString applicationTitle()
{
    return QStringLiteral("Pinnwerk");
}
