#include "engine/platform/SessionBusGuard.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "engine/platform/EnvVar.h"

namespace eng {

namespace {

/// libdbus's own second place to look: the user's bus socket in the runtime folder.
bool runtimeBusExists() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    struct stat st {};
    return ::stat((std::string(runtime) + "/bus").c_str(), &st) == 0 && S_ISSOCK(st.st_mode);
}

} // namespace

SessionBusGuard::SessionBusGuard() {
#ifndef __EMSCRIPTEN__
    if (envSet("DBUS_SESSION_BUS_ADDRESS") || runtimeBusExists()) return;
    active_ = ::setenv("DBUS_SESSION_BUS_ADDRESS", kNoBusAddress, 1) == 0;
#endif
}

SessionBusGuard::~SessionBusGuard() {
#ifndef __EMSCRIPTEN__
    if (active_) ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
#endif
}

} // namespace eng
