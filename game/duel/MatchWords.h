#pragma once
// How the arena writes its numbers for the player: capitals, as every HUD label, and a
// count with its word in the singular or the plural ("1 KILL", "3 KILLS").
#include <cstdint>
#include <string>

namespace game {

/// "1 KILL", "0 KILLS", "3 KILLS".
[[nodiscard]] inline std::string killCount(std::int32_t n) { return std::to_string(n) + (n == 1 ? " KILL" : " KILLS"); }
/// "1 POINT", "110 POINTS".
[[nodiscard]] inline std::string pointCount(std::int32_t n) {
    return std::to_string(n) + (n == 1 ? " POINT" : " POINTS");
}

} // namespace game
