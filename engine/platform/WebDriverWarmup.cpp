// The web build's driver warm-up (engine/platform/DriverWarmup.h): the browser has
// started its GL driver before the page runs, and the page has no threads; nothing to do.
#include "engine/platform/DriverWarmup.h"

namespace eng {

DriverWarmup::DriverWarmup() = default;
DriverWarmup::~DriverWarmup() = default;
void DriverWarmup::waitUntilWarm() {}
void DriverWarmup::markWarm() {}
void DriverWarmup::release() {}
void DriverWarmup::finish() {}
void DriverWarmup::run() {}

} // namespace eng
