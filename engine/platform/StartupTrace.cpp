#include "engine/platform/StartupTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace eng {

namespace {
bool traceWanted() {
    static const bool wanted = [] {
        const char* v = std::getenv("NITRO_STARTUP_TRACE");
        return v && std::strcmp(v, "1") == 0;
    }();
    return wanted;
}
} // namespace

void startupMark(const char* step) {
    if (!traceWanted()) return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::fprintf(stderr, "startup step=%s ns=%lld\n", step,
                 static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
}

} // namespace eng
