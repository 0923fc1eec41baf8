#pragma once
// Which mode a scene is ridden in, as a recording names it: "level" for the level races,
// "endless" for both endless runs, "arena" for the arena; empty for scenes without a run
// (the menu, the road workshop), which are not recorded.
#include <string_view>

namespace game::replay {

[[nodiscard]] std::string_view modeOfScene(int buildIndex);

} // namespace game::replay
