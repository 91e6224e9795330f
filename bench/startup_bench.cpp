// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the whole program to its first painted frame, against the bare
// Qt program that shows an empty window of the same size the same way. Each
// iteration starts the process and waits for its end; its peak resident
// memory is the memory after start-up.
//
// Both end on `--quit-after-first-paint` when pinnwerk offers it; otherwise
// on `--screenshot /dev/null`, whose PNG encoding of the full board then
// counts as start-up (the bare window's empty picture encodes at once).

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {
// A folder of its own for the screenshots and the per-user store.
const std::string& scratch()
{
    static const std::string dir = [] {
        char name[] = "/tmp/pinnwerk-startup-XXXXXX";
        const char* made = mkdtemp(name);
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

std::vector<std::string> childEnvironment()
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("XDG_CONFIG_HOME=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("XDG_CONFIG_HOME=" + scratch() + "/config");
    if (!std::getenv("XDG_RUNTIME_DIR"))
        env.push_back("XDG_RUNTIME_DIR=" + scratch());
    return env;
}

bool offersQuitAfterFirstPaint()
{
    static const bool offered = [] {
        std::FILE* help = popen(PINNWERK_PROGRAM " --help 2>/dev/null", "r");
        if (!help)
            return false;
        std::string text;
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, help)) > 0)
            text.append(buffer, n);
        pclose(help);
        return text.find("--quit-after-first-paint") != std::string::npos;
    }();
    return offered;
}

void startToFirstFrame(benchmark::State& state, const char* program)
{
    std::vector<std::string> args = {program, "--screenshot", "/dev/null"};
    if (offersQuitAfterFirstPaint())
        args = {program, "--quit-after-first-paint"};
    std::vector<std::string> env = childEnvironment();
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    double peakMB = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, program, nullptr, nullptr, argv.data(), envp.data()) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program did not show its window and exit cleanly");
            return;
        }
        peakMB = double(usage.ru_maxrss) / 1024.0;
    }
    state.counters["rss_mb"] = peakMB;
    state.SetLabel(offersQuitAfterFirstPaint() ? "quit-after-first-paint" : "screenshot-png");
}

// A start takes tens of milliseconds, and on a shared machine one start can
// take half as long again as the next: many starts of each, interleaved at
// random with those of the other, keep the medians steady from run to run.
constexpr int kStartRepetitions = 41;

void BM_StartupBare(benchmark::State& state)
{
    startToFirstFrame(state, BARE_WINDOW_PROGRAM);
}
BENCHMARK(BM_StartupBare)
    ->Name("floor/startup_bare_window")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(kStartRepetitions);

void BM_StartupPinnwerk(benchmark::State& state)
{
    startToFirstFrame(state, PINNWERK_PROGRAM);
}
BENCHMARK(BM_StartupPinnwerk)
    ->Name("startup_pinnwerk")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->Repetitions(kStartRepetitions);
} // namespace

BENCHMARK_MAIN();
