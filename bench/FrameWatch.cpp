// Watches a program's windows on the X server from outside the program, with the DAMAGE
// extension, and prints what a person in front of the screen would get:
//
//   frame_watch [--server-pid PID] [--settle S] [--measure S] [--refresh HZ] -- PROGRAM [ARGS...]
//
// (--refresh: the screen's refresh rate, which the time between frames is compared with;
// 60 Hz unless given)
//
// It starts PROGRAM and reports
//   - the time from starting it to its first picture on the X server: the first damage to
//     one of its windows after which the window holds ball 1's red;
//   - with --measure, over the period of that many seconds that begins --settle seconds after
//     the first picture: the frames the server got (one frame is the damage of one repaint,
//     however many rectangles it has), their rate, the spread of the time between them
//     (taken from the server's own timestamps), the refreshes that got no new frame between
//     two frames, and the processor time of the program and,
//     with --server-pid, of the X server in that period alone;
//   - the program's peak memory (its maximum resident set) when it has ended.
// Without --measure the program is ended as soon as its first picture is there.
//
// Every figure is printed as "name value" on a line of its own, for scripts/bench. With
// FRAME_WATCH_TRACE=FILE, every damage event goes to FILE as well: the milliseconds since the
// start, the server's timestamp and the rectangle.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The processor time that a process has used so far, in seconds: the sum over its threads
// of the scheduler's run time (nanoseconds), or where that is not kept, of user and system
// time in clock ticks.
double ProcessorSeconds(pid_t pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    bool any = false;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
            double ns = 0;
            if (stat >> ns) {
                total += ns / 1e9;
                any = true;
            }
        }
        closedir(dir);
    }
    if (any) return total;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::size_t at = close + 2;
    while (at < text.size()) {
        const std::size_t end = text.find(' ', at);
        fields.push_back(text.substr(at, end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    // after the name: state is field 3, utime field 14, stime field 15
    if (fields.size() < 13) return 0;
    return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Whether the window shows ball 1: a good number of pure red pixels.
bool ShowsTheRedBall(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable) return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) return false;
    int red = 0;
    for (int y = 0; y < image->height; y += 2)
        for (int x = 0; x < image->width; x += 2)
            if ((XGetPixel(image, x, y) & 0xffffff) == 0xff0000) ++red;
    XDestroyImage(image);
    return red >= 100;
}

struct Options {
    pid_t server = 0;
    double settle = 0.5;
    double measure = 0;
    double refresh = 0;
    char** program = nullptr;
};

// A window may be gone before its damage is made or its pixels are read: no figure is lost.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

double Percentile(std::vector<double> values, double p)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(std::lround(p * static_cast<double>(values.size() - 1)));
    return values[index];
}

}  // namespace

int main(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--" && i + 1 < argc) {
            options.program = argv + i + 1;
            break;
        }
        if (i + 1 >= argc) break;
        if (arg == "--server-pid")
            options.server = std::atoi(argv[++i]);
        else if (arg == "--settle")
            options.settle = std::atof(argv[++i]);
        else if (arg == "--measure")
            options.measure = std::atof(argv[++i]);
        else if (arg == "--refresh")
            options.refresh = std::atof(argv[++i]);
    }
    if (options.program == nullptr) {
        std::fprintf(stderr,
                     "usage: frame_watch [--server-pid PID] [--settle S] [--measure S] [--refresh HZ] "
                     "-- PROGRAM [ARGS...]\n");
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEvent = 0;
    int damageError = 0;
    if (display == nullptr || !XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "frame_watch: no X display with the DAMAGE extension\n");
        return 69;
    }
    XSetErrorHandler(IgnoreError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const double refresh = options.refresh > 0 ? options.refresh : 60;

    const double started = Now();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(options.program[0], options.program);
        std::perror("frame_watch: exec");
        _exit(127);
    }

    FILE* trace = std::getenv("FRAME_WATCH_TRACE") ? std::fopen(std::getenv("FRAME_WATCH_TRACE"), "w") : nullptr;
    double firstPicture = -1;
    double begin = -1;
    double end = -1;
    double programAtBegin = 0;
    double serverAtBegin = 0;
    double programTime = 0;
    double serverTime = 0;
    std::vector<unsigned long> frameStamps;  // server milliseconds of each frame in the period
    unsigned long lastStamp = 0;
    bool inFrame = false;
    int status = 0;
    rusage usage{};
    bool exited = false;
    bool ended = false;

    while (!exited) {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 1);
        }
        const double now = Now();
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = Now();
            if (event.type == CreateNotify) {
                const Window window = event.xcreatewindow.window;
                XDamageCreate(display, window, XDamageReportRawRectangles);
            } else if (event.type == damageEvent + XDamageNotify) {
                const auto& damage = *reinterpret_cast<XDamageNotifyEvent*>(&event);
                if (trace != nullptr)
                    std::fprintf(trace, "%.3f %lu %d %d %d %d\n", (at - started) * 1000, damage.timestamp,
                                 damage.area.x, damage.area.y, damage.area.width, damage.area.height);
                if (firstPicture < 0) {
                    if (ShowsTheRedBall(display, damage.drawable)) firstPicture = at;
                    continue;
                }
                if (begin < 0 || at < begin || end >= 0) continue;
                // the rectangles of one repaint reach the server within a millisecond
                if (!inFrame || damage.timestamp > lastStamp + 1) frameStamps.push_back(damage.timestamp);
                inFrame = true;
                lastStamp = damage.timestamp;
            }
        }
        if (firstPicture >= 0 && options.measure <= 0 && !ended) {
            kill(child, SIGTERM);
            ended = true;
        }
        if (firstPicture >= 0 && options.measure > 0) {
            if (begin < 0 && now >= firstPicture + options.settle) {
                begin = now;
                programAtBegin = ProcessorSeconds(child);
                if (options.server > 0) serverAtBegin = ProcessorSeconds(options.server);
            } else if (begin >= 0 && end < 0 && now >= begin + options.measure) {
                end = now;
                programTime = ProcessorSeconds(child) - programAtBegin;
                if (options.server > 0) serverTime = ProcessorSeconds(options.server) - serverAtBegin;
            }
        }
        if (wait4(child, &status, WNOHANG, &usage) == child) exited = true;
        if (!ended && now - started > 60) {  // a program that never shows its picture
            kill(child, SIGKILL);
            ended = true;
        }
    }
    XCloseDisplay(display);
    if (trace != nullptr) std::fclose(trace);

    if (firstPicture < 0) {
        std::fprintf(stderr, "frame_watch: the program ended before its first picture\n");
        return 1;
    }
    std::printf("first_picture_ms %.1f\n", (firstPicture - started) * 1000);
    std::printf("peak_memory_mb %.1f\n", static_cast<double>(usage.ru_maxrss) / 1024);
    if (options.measure > 0) {
        if (end < 0) {
            std::fprintf(stderr, "frame_watch: the program ended within the measured period\n");
            return 1;
        }
        const double seconds = end - begin;
        std::vector<double> intervals;
        for (std::size_t i = 1; i < frameStamps.size(); ++i)
            intervals.push_back(static_cast<double>(frameStamps[i] - frameStamps[i - 1]));
        const double period = 1000 / refresh;
        const auto within =
            std::count_if(intervals.begin(), intervals.end(), [&](double ms) { return std::abs(ms - period) <= 2.0; });
        std::printf("refresh_hz %.1f\n", refresh);
        std::printf("frames_per_s %.1f\n", static_cast<double>(frameStamps.size()) / seconds);
        std::printf("frame_interval_ms_p5 %.1f\n", Percentile(intervals, 0.05));
        std::printf("frame_interval_ms_median %.1f\n", Percentile(intervals, 0.5));
        std::printf("frame_interval_ms_p95 %.1f\n", Percentile(intervals, 0.95));
        // a gap of two periods between frames is a refresh that showed the frame before again
        long missed = 0;
        for (double ms : intervals) missed += std::max(0L, std::lround(ms / period) - 1);
        std::printf("refreshes_without_a_frame %ld\n", missed);
        std::printf(
            "frames_within_2ms_pct %.1f\n",
            intervals.empty() ? 0.0 : 100.0 * static_cast<double>(within) / static_cast<double>(intervals.size()));
        std::printf("program_cpu_pct %.2f\n", 100 * programTime / seconds);
        if (options.server > 0) std::printf("server_cpu_pct %.2f\n", 100 * serverTime / seconds);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 0;
}
