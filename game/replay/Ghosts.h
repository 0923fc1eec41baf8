#pragma once
// Puts the player's best run of a level beside them in every level race from now on,
// unless ghosts are off (keys::kGhostsOff): as the race's scene is built, the best run is
// ridden out of sight (GhostRide.h) and its bike added to the scene (LevelGhost.h).
#include <string>

namespace eng {
class Engine;
} // namespace eng

namespace game::replay {

/// `buildVersion`: the build whose recordings are ridden (a best run of another is not).
void showGhosts(eng::Engine& engine, std::string buildVersion);

} // namespace game::replay
