// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>

// A picture stretched over the whole of its widget; the windows' background.
class BackgroundImage : public QWidget {
    Q_OBJECT
public:
    BackgroundImage(const QImage& picture, QWidget* parent);

    // Tells where controls above it cover the window wholly, in the parent's
    // coordinates, asked afresh at every paint; the picture is not drawn there.
    void setCovered(std::function<QRegion()> covered) { m_covered = std::move(covered); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    std::function<QRegion()> m_covered;
};
