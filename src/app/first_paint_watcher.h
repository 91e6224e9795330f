#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Ends the program once a window has painted for the first time, after
// writing the window's picture to a PNG file when one is named. The
// program's screenshot and start-up timing use it, and so does the bare
// window the start-up benchmark compares with, so both end the same way.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, QString file) : m_window(window), m_file(std::move(file)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, this, [this] {
                const bool saved = m_file.isEmpty() || m_window->grab().save(m_file, "PNG");
                if (!saved)
                    std::fprintf(stderr, "%s: cannot write the screenshot to %s\n",
                                 qPrintable(QCoreApplication::applicationName()),
                                 qPrintable(m_file));
                QCoreApplication::exit(saved ? 0 : 1);
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    QString m_file;
    bool m_done = false;
};
