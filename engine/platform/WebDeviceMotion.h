#pragma once
// The web build's accelerometer: the browser's device-motion events, which the page turns
// into readings in the engine's axes (x towards the right edge of the screen as it is
// turned now, y towards its top edge, z out of the screen; in g, pointing down as on the
// desktop: a phone lying face up reads (0, 0, -1)). Only the web build has this.
#include <optional>

#include "engine/core/Math.h"

namespace eng {

/// The latest reading; nothing before the first event (no sensor, or no permission yet).
[[nodiscard]] std::optional<Vec3> webDeviceMotion();

} // namespace eng
