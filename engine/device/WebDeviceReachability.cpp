// The web build's reachability (engine/device/DeviceReachability.h): what the browser
// says of its connection (navigator.onLine).
#include "engine/device/DeviceReachability.h"

#include <emscripten.h>

namespace eng {

namespace {
// JavaScript inside the macro stays as written.
// clang-format off
EM_JS(int, nitroBrowserOnline, (), { return navigator.onLine ? 1 : 0; });
// clang-format on
} // namespace

bool DeviceReachability::online() const { return !forceOffline_ && nitroBrowserOnline() != 0; }

} // namespace eng
