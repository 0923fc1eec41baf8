#pragma once
// The arena's look and solid ground: a neon night over a dark floor with a glowing grid,
// glowing edges that say "the floor ends here", and solid blocks tagged "obstacle". The
// scene kit (materials from a palette) is the one every mode uses, so they look like one game.
#include <vector>

#include "engine/core/Scene.h"
#include "game/scenes/kit/Kit.h"

namespace game::scenes::arena {

/// The arena's palette: the neon night's sky, a floor of its own.
[[nodiscard]] kit::Palette arenaPalette();
/// The floor (one solid volume, top at y = 0), and its grid and edges in one mesh.
eng::GameObject& addFloor(eng::Scene& scene, const kit::Kit& kit);
/// The solid blocks of ArenaLayout.h, each an object with its volume; what they show is one
/// mesh with the floor's surface ("ArenaSolids"), so the ground and the blocks are one draw
/// call, as the grid and the edges are another.
std::vector<eng::GameObject*> addBlocks(eng::Scene& scene, const kit::Kit& kit);

} // namespace game::scenes::arena
