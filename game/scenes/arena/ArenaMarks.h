#pragma once
// Which shape each arena rider carries beside its colour (game/models/RiderMarks.cpp): the
// player an arrow under its bike and a solid wall of light, the rivals a triangle, a square,
// a circle and a diamond over them and under them, each trail striped its own way.
#include <array>

#include "game/models/Models.h"

namespace game::scenes::arena {

inline constexpr models::RiderMark kPlayerMark = models::RiderMark::Arrow;
/// In the order of the rivals' colours (ArenaColors.h).
inline constexpr std::array<models::RiderMark, 4> kRivalMarks{models::RiderMark::Triangle, models::RiderMark::Square,
                                                              models::RiderMark::Circle, models::RiderMark::Diamond};

} // namespace game::scenes::arena
