#pragma once

#include <QImage>
#include <QWidget>

// A picture stretched over the whole of its widget; the windows' background.
class BackgroundImage : public QWidget {
    Q_OBJECT
public:
    BackgroundImage(const QImage& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};
