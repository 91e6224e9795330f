// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/image/safe_save.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Ends the program once a window has painted for the first time, after
// writing the window's picture to a PNG file when one is named (the
// system's bytes of its name). The program's screenshot and start-up
// timing use it, and so does the bare window the start-up benchmark
// compares with, so both end the same way.
class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget* window, QByteArray file) : m_window(window), m_file(std::move(file))
    {
    }

    // The one line a screenshot that cannot be written ends with.
    static void cannotWrite(const QByteArray& file, const QString& reason)
    {
        std::fprintf(stderr, "%s: cannot write the screenshot to %s: %s\n",
                     qPrintable(QCoreApplication::applicationName()),
                     qPrintable(QFile::decodeName(file)), qPrintable(reason));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, this, [this] { QCoreApplication::exit(save() ? 0 : 1); });
        }
        return false;
    }

private:
    // Through the program's one save: only a regular file, written whole.
    bool save() const
    {
        if (m_file.isEmpty())
            return true;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        QString reason;
        if (!writer.write(m_window->grab().toImage()))
            reason = writer.errorString();
        else
            reason = SafeSave::save(m_file, png, Language::English);
        if (reason.isEmpty())
            return true;
        cannotWrite(m_file, reason);
        return false;
    }

    QWidget* m_window;
    QByteArray m_file;
    bool m_done = false;
};
