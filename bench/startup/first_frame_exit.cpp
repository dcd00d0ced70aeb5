// Preloaded into a Qt program under X11: ends it at its first painted frame and reports the CPU
// time (user + system) it used until then, or, with FIRST_FRAME_HOLD_MS, its memory a while
// later. Qt's xcb backing store sends each frame with one of the put-image calls below; the first
// one after a window was mapped is the first frame on screen.
//
//   FIRST_FRAME_REPORT=file    the line "cpu_us=N" (or "cpu_us=N rss_kb=M") is appended there
//   FIRST_FRAME_HOLD_MS=ms     let the program run that long after the first frame, then report
//   FIRST_FRAME_TRACE=1        name each intercepted call on stderr
//
// The xcb functions are declared here and taken by dlsym rather than from xcb headers, so the
// library links nothing of X (and needs no libxcb-shm headers).

#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

extern "C" {
struct xcb_connection_t;
struct xcb_void_cookie_t {
    unsigned int sequence;
};
}

namespace {

std::atomic<bool> mapped{false};
std::atomic<bool> caught{false};
long long cpuAtFirstFrameUs = 0;

long long cpuTimeUs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = [](const timeval& t) { return t.tv_sec * 1000000LL + t.tv_usec; };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

long rssKb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    std::fclose(status);
    return kb;
}

// One write of one line with O_APPEND, so that runs sharing a file never mix their lines.
void report(const char* line) {
    const char* path = std::getenv("FIRST_FRAME_REPORT");
    if (!path || !*path)
        return;
    const int fd = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const ssize_t ignored = write(fd, line, std::strlen(line));
    (void)ignored;
    close(fd);
}

void* holdThenExit(void* arg) {
    const long ms = reinterpret_cast<long>(arg);
    timespec wait{ms / 1000, (ms % 1000) * 1000000L};
    while (nanosleep(&wait, &wait) != 0) {
    }
    char line[96];
    std::snprintf(line, sizeof line, "cpu_us=%lld rss_kb=%ld\n", cpuAtFirstFrameUs, rssKb());
    report(line);
    _exit(0);
}

void firstFrame() {
    if (!mapped.load() || caught.exchange(true))
        return;
    cpuAtFirstFrameUs = cpuTimeUs();
    const char* hold = std::getenv("FIRST_FRAME_HOLD_MS");
    const long holdMs = hold ? std::strtol(hold, nullptr, 10) : 0;
    if (holdMs > 0) {
        // The program goes on painting and handling events meanwhile, as it would for a user.
        pthread_t thread;
        if (pthread_create(&thread, nullptr, holdThenExit, reinterpret_cast<void*>(holdMs)) == 0) {
            pthread_detach(thread);
            return;
        }
    }
    char line[64];
    std::snprintf(line, sizeof line, "cpu_us=%lld\n", cpuAtFirstFrameUs);
    report(line);
    _exit(0); // no clean-up: it would only add to what is measured, or wait on the X server
}

void trace(const char* call) {
    static const bool tracing = std::getenv("FIRST_FRAME_TRACE") != nullptr;
    if (tracing)
        std::fprintf(stderr, "first_frame_exit: %s%s\n", call,
                     caught.load() ? "" : " (before the first frame)");
}

// Qt's xcb plugin is dlopen()ed together with libxcb and libxcb-shm, outside the global scope
// that RTLD_NEXT searches; being called, they are loaded, so RTLD_NOLOAD finds them.
template <typename Function>
Function real(Function, const char* name, const char* library) {
    void* symbol = dlsym(RTLD_NEXT, name);
    if (!symbol)
        if (void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD))
            symbol = dlsym(handle, name);
    if (!symbol) {
        std::fprintf(stderr, "first_frame_exit: %s not found\n", name);
        _exit(127);
    }
    return reinterpret_cast<Function>(symbol);
}

} // namespace

#define FORWARD(library, name, ...)                                                                \
    trace(#name);                                                                                  \
    static const auto next = real(&name, #name, library);                                          \
    return next(__VA_ARGS__)

#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT xcb_void_cookie_t xcb_map_window(xcb_connection_t* c, uint32_t window) {
    mapped.store(true);
    FORWARD("libxcb.so.1", xcb_map_window, c, window);
}

EXPORT xcb_void_cookie_t xcb_map_window_checked(xcb_connection_t* c, uint32_t window) {
    mapped.store(true);
    FORWARD("libxcb.so.1", xcb_map_window_checked, c, window);
}

EXPORT xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, uint32_t drawable,
                                       uint32_t gc, uint16_t width, uint16_t height, int16_t dstX,
                                       int16_t dstY, uint8_t leftPad, uint8_t depth,
                                       uint32_t dataLen, const uint8_t* data) {
    firstFrame();
    FORWARD("libxcb.so.1", xcb_put_image, c, format, drawable, gc, width, height, dstX, dstY,
            leftPad, depth, dataLen, data);
}

EXPORT xcb_void_cookie_t xcb_put_image_checked(xcb_connection_t* c, uint8_t format,
                                               uint32_t drawable, uint32_t gc, uint16_t width,
                                               uint16_t height, int16_t dstX, int16_t dstY,
                                               uint8_t leftPad, uint8_t depth, uint32_t dataLen,
                                               const uint8_t* data) {
    firstFrame();
    FORWARD("libxcb.so.1", xcb_put_image_checked, c, format, drawable, gc, width, height, dstX,
            dstY, leftPad, depth, dataLen, data);
}

EXPORT xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, uint32_t drawable, uint32_t gc,
                                           uint16_t totalWidth, uint16_t totalHeight, uint16_t srcX,
                                           uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                                           int16_t dstX, int16_t dstY, uint8_t depth,
                                           uint8_t format, uint8_t sendEvent, uint32_t shmseg,
                                           uint32_t offset) {
    firstFrame();
    FORWARD("libxcb-shm.so.0", xcb_shm_put_image, c, drawable, gc, totalWidth, totalHeight, srcX,
            srcY, srcWidth, srcHeight, dstX, dstY, depth, format, sendEvent, shmseg, offset);
}

EXPORT xcb_void_cookie_t xcb_shm_put_image_checked(
    xcb_connection_t* c, uint32_t drawable, uint32_t gc, uint16_t totalWidth, uint16_t totalHeight,
    uint16_t srcX, uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight, int16_t dstX, int16_t dstY,
    uint8_t depth, uint8_t format, uint8_t sendEvent, uint32_t shmseg, uint32_t offset) {
    firstFrame();
    FORWARD("libxcb-shm.so.0", xcb_shm_put_image_checked, c, drawable, gc, totalWidth, totalHeight,
            srcX, srcY, srcWidth, srcHeight, dstX, dstY, depth, format, sendEvent, shmseg, offset);
}
