// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/results_panel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

// Paints the last result's texts and picture large on a widget, and decides for each plain message
// whether it goes there or to a box. A Result object raises a depth counter shared through
// ResultsMessages; while it is above zero and the panel is chosen, the message methods fill the
// panel, otherwise they forward to the boxes. The panel's setters only store and call update(), so
// layout is worked out afresh in paintEvent. The outermost Result clears the panel when it begins,
// not when it ends, so a result stays readable afterwards.
ResultsPanel::ResultsPanel(QWidget* parent) : QWidget(parent)
{
    // Qt then erases nothing before a paint, so paintEvent has to cover the whole widget itself,
    // which its fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Ergebnis"));
}

void ResultsPanel::clear()
{
    m_texts.clear();
    m_picture = QImage();
    setAccessibleDescription(QString());
    update();
}

void ResultsPanel::addText(const QString& text)
{
    m_texts << text;
    // The texts are painted as mere pixels, so a screen reader learns them from here; the whole
    // list is joined again on each addition.
    setAccessibleDescription(m_texts.join(QLatin1Char('\n')));
    update();
}

void ResultsPanel::setPicture(const QImage& picture)
{
    m_picture = picture;
    update();
}

void ResultsPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(93, 148, 205), std::max(2, width() / 100)));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));

    // The text at twice the window's size, wrapped to the panel's width.
    QFont large = font();
    large.setPixelSize(std::max(8, font().pixelSize() * 2));
    large.setBold(true);
    // A panel 800 wide gets a margin of 50 and lines of 700; below 64 the margin stays at 4.
    const int margin = std::max(4, width() / 16);
    const qreal lineWidth = width() - 2 * margin;
    qreal y = margin;
    painter.setPen(Qt::black);
    for (const QString& text : m_texts) {
        for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
            QTextLayout layout(paragraph, large, this);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(lineWidth);
                // Positions count from the layout's origin, and draw() adds the top margin again,
                // so it is taken off here.
                line.setPosition(QPointF(0, y - margin));
                y += line.height();
            }
            layout.endLayout();
            layout.draw(&painter, QPointF(margin, margin));
        }
        y += large.pixelSize() / 2.0;
    }
    if (!m_picture.isNull() && y < height() - margin) {
        // The share's picture below, as large as fits, smoothly scaled.
        const QSizeF room(lineWidth, height() - margin - y);
        // Small pictures grow too: 400 x 400 in a room of 700 x 300 becomes 300 x 300, centred
        // with 200 free on either side.
        QSizeF size = QSizeF(m_picture.size()).scaled(room, Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(QPointF(margin + (lineWidth - size.width()) / 2, y), size),
                          m_picture);
    }
}

ResultsMessages::Result::Result(ResultsMessages& messages) : m_messages(messages)
{
    // The depth is counted even when the panel is not chosen, so that the destructor's decrement
    // always matches.
    if (m_messages.m_depth++ == 0 && m_messages.m_chosen)
        m_messages.m_panel.clear();
}

ResultsMessages::Result::~Result()
{
    --m_messages.m_depth;
}

void ResultsMessages::message(const QString& text)
{
    if (toPanel())
        m_panel.addText(text);
    else
        m_boxes.message(text);
}

void ResultsMessages::messageWithPicture(const QString& text, const QImage& picture)
{
    if (!toPanel()) {
        m_boxes.messageWithPicture(text, picture);
        return;
    }
    m_panel.addText(text);
    m_panel.setPicture(picture);
}

void ResultsMessages::messageWithDetails(const QString& text, const QImage& picture,
                                         const QString& details)
{
    if (!toPanel()) {
        m_boxes.messageWithDetails(text, picture, details);
        return;
    }
    m_panel.addText(text);
    if (!details.isEmpty())
        m_panel.addText(details);
    // A null picture leaves the one already shown, whereas messageWithPicture hands over whatever
    // it gets.
    if (!picture.isNull())
        m_panel.setPicture(picture);
}
