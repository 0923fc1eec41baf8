#pragma once
// The course of a level race, from its row of the level table: the raised road deck (one
// solid box under the whole road; off its edges the rider falls past y = -20), the obstacle
// rows (solid boxes tagged "obstacle", kObstacleDepth deep along the road), the finish arch
// with its finish zone (a solid box tagged "gameover", kFinishDepth deep, carrying the
// finish line's GameOverCS), and the level's own scenery and light.
//
// The course also lists what the rival's navigation mesh is built from: the deck to walk
// on and the obstacles to go around. The finish zone is left out on purpose: as an obstacle
// it would cut the mesh short and the rival would stop before the line.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/scenes/levels/LevelTable.h"

namespace game::levels {
class GameOverCS;
}

namespace game::scenes::levels {

/// A box of the course in world space: centre and full size.
struct CourseBox {
    eng::Vec3 center{0.0f};
    eng::Vec3 size{1.0f};
};

/// What buildCourse made.
struct Course {
    eng::GameObject* finish = nullptr;          ///< the finish zone ("gameover")
    game::levels::GameOverCS* finishLine = nullptr;
    eng::Vec3 finishCenter{0.0f};               ///< where the rival is sent
    std::vector<CourseBox> walkable;            ///< the deck top
    std::vector<CourseBox> obstacles;           ///< every "obstacle" volume
};

/// Builds the deck, obstacles, finish and scenery of `level` into `scene`. Build the
/// racers first: a tie at the line goes to the object registered first.
Course buildCourse(eng::Scene& scene, const LevelSpec& level);

/// Sky, fog and sun of the level.
void applyLevelLook(eng::Scene& scene, const LevelSpec& level);

} // namespace game::scenes::levels
