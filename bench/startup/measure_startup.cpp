// Measures how long a windowed program takes from its start until its window
// is mapped and painted, and its peak memory (VmHWM) by then, on the X server
// of $DISPLAY. Runs the programs in turn, interleaved, and prints each run
// and the medians:
//   measure_startup ROUNDS PROGRAM...
// "Painted" means the pixel 20 pixels in from the window's bottom-right
// corner shows the window colour (97, 110, 133), which both programs paint
// there and the bare X server never shows.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double mappedMs = -1;
    double paintedMs = -1;
    long peakKb = -1;
};

long ReadVmHwm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

double Since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The colour of one pixel of the window, as 0xRRGGBB, or -1 when unreadable.
long PixelOf(xcb_connection_t* connection, xcb_window_t window, int x, int y) {
    xcb_get_image_cookie_t cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                                  static_cast<int16_t>(x), static_cast<int16_t>(y), 1, 1, 0xFFFFFFFFu);
    std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> reply(xcb_get_image_reply(connection, cookie, nullptr),
                                                                       &std::free);
    if (!reply || xcb_get_image_data_length(reply.get()) < 4) return -1;
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(reply.get()), 4);
    return static_cast<long>(value & 0xFFFFFFu);
}

Run MeasureOnce(xcb_connection_t* connection, const char* program) {
    Run run;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    xcb_window_t window = 0;
    int width = 0;
    int height = 0;
    while (window == 0 && Since(start) < 20000) {
        std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(xcb_poll_for_event(connection), &std::free);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        if ((event->response_type & 0x7F) != XCB_MAP_NOTIFY) continue;
        const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
        std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, map->window), nullptr), &std::free);
        if (geometry && geometry->width > 100 && geometry->height > 100) {
            window = map->window;
            width = geometry->width;
            height = geometry->height;
            run.mappedMs = Since(start);
        }
    }
    while (window != 0 && Since(start) < 20000) {
        if (PixelOf(connection, window, width - 20, height - 20) == 0x616E85) {
            run.paintedMs = Since(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // Let the program settle, so that the peak covers everything start-up does.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    run.peakKb = ReadVmHwm(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // Drop the events of this run's windows.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) std::free(event);
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM...\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int programs = argc - 2;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<std::vector<Run>> runs(static_cast<size_t>(programs));
    for (int round = 0; round < rounds; ++round) {
        for (int p = 0; p < programs; ++p) {
            const Run run = MeasureOnce(connection, argv[2 + p]);
            runs[static_cast<size_t>(p)].push_back(run);
            std::printf("round %2d  %-40s mapped %7.1f ms  painted %7.1f ms  VmHWM %7ld kB\n", round + 1, argv[2 + p],
                        run.mappedMs, run.paintedMs, run.peakKb);
        }
    }
    std::printf("\nmedians over %d rounds\n", rounds);
    for (int p = 0; p < programs; ++p) {
        std::vector<double> painted;
        std::vector<double> peak;
        for (const Run& run : runs[static_cast<size_t>(p)]) {
            painted.push_back(run.paintedMs);
            peak.push_back(static_cast<double>(run.peakKb));
        }
        std::printf("%-40s painted %7.1f ms  VmHWM %8.0f kB\n", argv[2 + p], Median(painted), Median(peak));
    }
    xcb_disconnect(connection);
    return 0;
}
