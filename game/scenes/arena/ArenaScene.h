#pragma once
// The arena duel, scene 9: an open floor under a neon night, solid blocks, pickups and a
// teleport gate, waypoints and the opponents the chooser keeps coming, the duel rider with
// its light trail, and the match controller beside the HUD.
// Its build index is kArenaScene (game/scenes/SceneTable.h).
namespace eng {
class Scene;
} // namespace eng

namespace game::scenes::arena {

/// Fills `scene` with the arena.
void buildArenaScene(eng::Scene& scene);

} // namespace game::scenes::arena
