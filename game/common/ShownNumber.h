#pragma once
// Numbers as the game shows them on labels.
#include <string>

#include "engine/core/Math.h"

namespace game::common {

/// Rounded to the nearest integer, halves to the even one, written as plain decimal.
[[nodiscard]] inline std::string shown(double value) { return std::to_string(eng::roundHalfEven(value)); }

} // namespace game::common
