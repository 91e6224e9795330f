// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench_support.h"

#include "app/pinboard_panel.h"
#include "widgets/dialogs.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {
// A box during a benchmark is a fault of the benchmark: say it and go on.
class PrintedMessages final : public Messages {
public:
    void message(const QString& text) override
    {
        std::fprintf(stderr, "message box: %s\n", qPrintable(text));
    }
    void error(const QString& text) override
    {
        std::fprintf(stderr, "error box: %s\n", qPrintable(text));
    }
};

// Answers at once as a user who cancels would: no colour, or an empty file name.
class CancelledDialogs final : public Dialogs {
public:
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    QString openFileName(QWidget*, const FileDialogOptions&) override { return {}; }
    QString saveFileName(QWidget*, const FileDialogOptions&) override { return {}; }
};

// The window is declared last, so at program exit it would be destroyed before the two objects its
// services point to.
PrintedMessages g_messages;
CancelledDialogs g_dialogs;
std::unique_ptr<PinboardPanel> g_form;
} // namespace

namespace Bench {
Services quietServices()
{
    Services services;
    services.messages = &g_messages;
    services.dialogs = &g_dialogs;
    return services;
}

// One window serves all benchmarks of a program, so each meets the state the previous one left. It
// needs the QApplication that run() creates.
PinboardPanel& form()
{
    if (!g_form) {
        g_form = std::make_unique<PinboardPanel>(quietServices());
        g_form->show();
        // Paint once, so that later updates only collect what changed.
        QCoreApplication::processEvents();
    }
    return *g_form;
}

int run(int argc, char** argv)
{
    // Qt picks its platform when QApplication is constructed, so this comes first. A platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the user's own language setting.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pinnwerk"));
    QApplication::setOrganizationName(QStringLiteral("Velkorund"));

    benchmark::Initialize(&argc, argv);
    // Initialize has removed the options it knows; whatever is left ends the program before a
    // window exists.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Widgets must be gone before the QApplication, which is destroyed when this function returns.
    g_form.reset();
    return 0;
}
} // namespace Bench
