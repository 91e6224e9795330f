// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/focus_frame.h"

#include "widgets/app_style.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

FocusFrame::FocusFrame(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusFrame::follow(QWidget* focused)
{
    QWidget* window = parentWidget();
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = nullptr;
    // Qt marks the top-level window whose focus was moved by the keyboard
    // (the frame's window may lie inside another), and keeps the mark; a
    // press of the mouse that moves the focus takes it away here.
    QWidget* topLevel = window->window();
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        topLevel->setAttribute(Qt::WA_KeyboardFocusChange, false);
    if (!focused || !window->isAncestorOf(focused) ||
        !topLevel->testAttribute(Qt::WA_KeyboardFocusChange)) {
        hide();
        return;
    }
    // A control that hands its focus on to a part of its own (the spin
    // box to its editor) is framed as a whole.
    QWidget* control = focused;
    while (control->parentWidget() && control->parentWidget() != window &&
           control->parentWidget()->focusProxy() == control)
        control = control->parentWidget();
    m_target = control;
    control->installEventFilter(this);
    place();
}

void FocusFrame::place()
{
    if (!m_target || !m_target->isVisible()) {
        hide();
        return;
    }
    // As wide as the rest of the window's content is scaled.
    m_width = std::max(kWidth, qRound(kWidth * AppStyle::contentScale(parentWidget())));
    const int margin =
        m_width + std::max(kGap, qRound(kGap * AppStyle::contentScale(parentWidget())));
    const QRect around = QRect(m_target->mapTo(parentWidget(), QPoint(0, 0)), m_target->size())
                             .adjusted(-margin, -margin, margin, margin);
    setGeometry(around);
    // Only the ring is the frame's: the control itself shows through.
    const QRect all(QPoint(0, 0), around.size());
    setMask(QRegion(all).subtracted(QRegion(all.adjusted(m_width, m_width, -m_width, -m_width))));
    raise();
    show();
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, outerColour());
    // The inner line sets the frame off from a light control.
    const QRect inner = all.adjusted(m_width - 1, m_width - 1, -(m_width - 1), -(m_width - 1));
    painter.setPen(innerColour());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inner.adjusted(0, 0, -1, -1));
}
