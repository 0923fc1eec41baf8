#pragma once
// The arena duel, scene 9: an open floor under a neon night, solid blocks, pickups and a
// teleport gate, waypoints and the opponents the chooser keeps coming, the duel rider with
// its light trail, and the match controller beside the HUD.
namespace eng {
class Engine;
class Scene;
} // namespace eng

namespace game::scenes::arena {

/// Build index of the arena.
inline constexpr int kArenaScene = 9;

/// Fills `scene` with the arena.
void buildArenaScene(eng::Scene& scene);
/// Registers scene 9.
void registerArenaScene(eng::Engine& engine);

} // namespace game::scenes::arena
