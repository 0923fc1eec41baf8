#include "engine/platform/StartupTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <unistd.h>

namespace eng {

namespace {
/// Where the marks go (-1: nowhere): a copy of stderr made at the first mark, so marks
/// from worker threads still arrive while the window's start quiets stderr.
int traceOutput() {
    static const int fd = [] {
        const char* v = std::getenv("NITRO_STARTUP_TRACE");
        return v && std::strcmp(v, "1") == 0 ? dup(STDERR_FILENO) : -1;
    }();
    return fd;
}
} // namespace

void startupMark(const char* step) {
    const int fd = traceOutput();
    if (fd < 0) return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    dprintf(fd, "startup step=%s ns=%lld\n", step, static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
}

} // namespace eng
