#pragma once
// The ghost of a level race: the player's best run of the level beside them as a
// see-through bike and rider (no body, no volume, no trail, no camera), riding its path by
// the race's clock, its finish time on the HUD.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/replay/GhostRide.h"

namespace game::scenes::levels {

/// How see-through the ghost is (its material's alpha) and its tint.
inline constexpr eng::Vec4 kGhostColor{0.55f, 0.85f, 1.0f, 0.38f};

/// Adds the ghost "Ghost" riding `path` on bike `bike`, which finished in `finishSeconds`.
eng::GameObject& addLevelGhost(eng::Scene& scene, replay::GhostPath path, double finishSeconds, int bike);

} // namespace game::scenes::levels
