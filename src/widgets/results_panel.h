// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/messages.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

class QLabel;

// The results of measuring and checking, large, beside the board, to be read
// from the back of a classroom: the texts of the last result one under the
// other, and its picture of the share.
class ResultsPanel : public QWidget {
    Q_OBJECT
public:
    explicit ResultsPanel(QWidget* parent = nullptr);

    // A new result begins: what was shown goes.
    void clear();
    void addText(const QString& text);
    void setPicture(const QImage& picture);

    QStringList texts() const { return m_texts; }
    QImage picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList m_texts;
    QImage m_picture;
};

// The window's messages, passed on as they are, except that while a result
// is being shown and the panel is chosen, the plain messages go to the
// panel instead of a box. Errors and questions always come as boxes.
class ResultsMessages final : public Messages {
public:
    ResultsMessages(Messages& boxes, ResultsPanel& panel) : m_boxes(boxes), m_panel(panel) {}

    void setPanelChosen(bool chosen) { m_chosen = chosen; }
    bool panelChosen() const { return m_chosen; }

    // While one lives, results go where the choice says; nested, the
    // outermost one's result is shown whole.
    class Result {
    public:
        explicit Result(ResultsMessages& messages);
        ~Result();
        Result(const Result&) = delete;
        Result& operator=(const Result&) = delete;

    private:
        ResultsMessages& m_messages;
    };

    void message(const QString& text) override;
    void messageWithPicture(const QString& text, const QImage& picture) override;
    void messageWithDetails(const QString& text, const QImage& picture,
                            const QString& details) override;
    void error(const QString& text) override { m_boxes.error(text); }
    bool ask(const QString& text) override { return m_boxes.ask(text); }

private:
    bool toPanel() const { return m_chosen && m_depth > 0; }

    Messages& m_boxes;
    ResultsPanel& m_panel;
    bool m_chosen = false;
    int m_depth = 0;
};
