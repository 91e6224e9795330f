// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>

#include <cstdio>
#include <unistd.h>

// Catches what the code writes to the standard error stream.
class StderrCapture {
public:
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    QStringList lines()
    {
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll())
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

// Catches what reaches Qt's message handler meanwhile. In the program that
// handler writes to the standard error stream; under Qt Test it does not,
// so StderrCapture alone misses it.
class QtMessageCapture {
public:
    QtMessageCapture() : m_previous(qInstallMessageHandler(keep)) { messages().clear(); }
    ~QtMessageCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return messages(); }

private:
    static QStringList& messages()
    {
        static QStringList all;
        return all;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& text)
    {
        messages() << text;
    }
    QtMessageHandler m_previous;
};
