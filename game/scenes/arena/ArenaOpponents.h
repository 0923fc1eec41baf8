#pragma once
// The arena's opponents: the walkable mesh they ride on (the floor less the blocks), four
// opponent templates in their own colours (a bike and rider, a navigation agent, a trigger
// volume tagged "Enemy", the wandering EnemyAi and a light trail whose segments crash the
// player), and the chooser that keeps three of them in the arena.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scenes/kit/Kit.h"

namespace game::scenes::arena {

/// Opponent speed along its path (metres per second; the rider cruises at 25).
inline constexpr float kOpponentSpeed = 20.0f;

/// Builds the navigation mesh over `floor` around `blocks`.
void buildNavMesh(eng::Scene& scene, const eng::GameObject& floor, const std::vector<eng::GameObject*>& blocks);
/// The chooser at the layout's spot, with four templates wandering `waypoints`.
void addOpponents(eng::Scene& scene, const kit::Kit& kit, const std::vector<eng::ObjectRef>& waypoints);

} // namespace game::scenes::arena
