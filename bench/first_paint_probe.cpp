// SPDX-License-Identifier: GPL-3.0-or-later
// Times a program from fork to its first painted window, from outside: on
// the X server named by DISPLAY (Xvfb, no window manager), the first
// drawing into a mapped top-level window of at least 64 x 64 pixels, as the
// X server's damage extension reports it. Any X program can be timed the
// same way, whatever toolkit it is built with. The program is then killed.
//
//   first_paint_probe [--timeout SECONDS] PROGRAM [ARGUMENTS...]
//
// Prints the milliseconds from fork to the first paint on stdout and exits
// 0; exits 1 when the program ended or the time ran out before it painted,
// 2 for a usage error or no X server.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

namespace {
double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

constexpr int kSmallestWindow = 64; // tooltips and helper windows are smaller

int finish(pid_t child, int status)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return status;
}
} // namespace

int main(int argc, char** argv)
{
    double timeout = 30;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--timeout") == 0) {
        timeout = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc || timeout <= 0) {
        std::fprintf(stderr,
                     "usage: first_paint_probe [--timeout SECONDS] PROGRAM [ARGUMENTS...]\n");
        return 2;
    }

    int screenNumber = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "first_paint_probe: no X server (DISPLAY)\n");
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "first_paint_probe: the X server has no damage extension\n");
        return 2;
    }
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    const xcb_window_t root = screens.data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(x);

    const double start = now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_paint_probe: fork");
        return 2;
    }
    if (child == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[first], argv + first);
        std::perror("first_paint_probe: exec");
        _exit(127);
    }

    std::set<xcb_window_t> watched;
    struct pollfd input = {xcb_get_file_descriptor(x), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY) {
                const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (mapped->event == root && !mapped->override_redirect &&
                    watched.insert(mapped->window).second) {
                    const xcb_damage_damage_t id = xcb_generate_id(x);
                    xcb_damage_create(x, id, mapped->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(x);
                }
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* drawn = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                if (drawn->geometry.width >= kSmallestWindow &&
                    drawn->geometry.height >= kSmallestWindow) {
                    const double painted = now() - start;
                    free(event);
                    std::printf("%.2f\n", painted);
                    std::fflush(stdout);
                    return finish(child, 0);
                }
            }
            free(event);
        }
        if (xcb_connection_has_error(x)) {
            std::fprintf(stderr, "first_paint_probe: the X server went away\n");
            return finish(child, 1);
        }
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "first_paint_probe: %s ended before it painted\n", argv[first]);
            return 1;
        }
        const double left = timeout * 1e3 - (now() - start);
        if (left <= 0) {
            std::fprintf(stderr, "first_paint_probe: %s did not paint within %g s\n", argv[first],
                         timeout);
            return finish(child, 1);
        }
        // Short waits, so that a program that ends is noticed soon.
        poll(&input, 1, left < 50 ? int(left) + 1 : 50);
    }
}
