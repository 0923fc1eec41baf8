#pragma once
// Scenes 1..6: the level races, one builder over the level table.
#include "engine/core/Scene.h"

namespace game::scenes::levels {

/// Builds level `number` (1..6): look, racers (the rider first), course, HUD, finish line
/// and the countdown that holds the racers until GO.
void buildLevelScene(eng::Scene& scene, int number);
/// The builder of level N, for the scene table.
template <int N>
void buildLevel(eng::Scene& scene) {
    buildLevelScene(scene, N);
}

} // namespace game::scenes::levels
