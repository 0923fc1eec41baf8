#pragma once
// The course of a level race, from its row of the level table: the raised road deck (one
// solid box under the whole road; off its edges the rider falls past y = -20), the obstacle
// rows (solid boxes tagged "obstacle", kObstacleDepth deep along the road), the finish arch
// with its finish zone (a solid box tagged "gameover", kFinishDepth deep, carrying the
// finish line's GameOverCS), and the level's own scenery and light.
//
// The rival's navigation mesh is built from the course's deck (walked on) and its obstacle
// rows (gone around). The finish zone is left out on purpose: as an obstacle it would cut
// the mesh short and the rival would stop before the line.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/scenes/levels/LevelTable.h"

namespace game::levels {
class GameOverCS;
} // namespace game::levels

namespace game::scenes::levels {

/// What buildCourse made.
struct Course {
    eng::GameObject* finish = nullptr; ///< the finish zone ("gameover")
    game::levels::GameOverCS* finishLine = nullptr;
    eng::Vec3 finishCenter{0.0f};            ///< where the rival is sent
    eng::GameObject* deck = nullptr;         ///< the road deck's solid box
    eng::GameObject* obstacleRows = nullptr; ///< parent of every "obstacle"
};

/// Builds the deck, obstacles, finish and scenery of `level` into `scene`. Build the
/// racers first: a tie at the line goes to the object registered first.
Course buildCourse(eng::Scene& scene, const LevelSpec& level);

/// Builds the scene's navigation mesh from the course's deck and obstacles (never its
/// finish zone). False, with one log line, when nothing walkable comes out.
bool buildCourseNavigation(eng::Scene& scene, const Course& course);

/// Sky, fog and sun of the level.
void applyLevelLook(eng::Scene& scene, const LevelSpec& level);

} // namespace game::scenes::levels
