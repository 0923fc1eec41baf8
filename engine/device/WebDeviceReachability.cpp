// The web build's reachability (engine/device/DeviceReachability.h): what the browser
// says of its connection (navigator.onLine).
#include "engine/device/DeviceReachability.h"

#include <emscripten.h>

namespace eng {

namespace {
EM_JS(int, nitroBrowserOnline, (), { return navigator.onLine ? 1 : 0; });
} // namespace

bool DeviceReachability::online() const { return !forceOffline_ && nitroBrowserOnline() != 0; }

} // namespace eng
