#pragma once
// The two racers of a level: the player's rider (MoveMent on a rigid body whose rotation is
// frozen, its bike, the ragdoll and loose bike of a crash, its camera, GAds) and the rival
// (tag "Enemy", a solid box volume, a navigation agent driven to the finish by enemyCS at
// the pace RivalPace sets, its bike under a red marker and its own camera, hidden until the
// player has finished), which starts the level's lead ahead on the next lane. The racers
// pass through each other (kRivalLayer). Build the rider first: a tie at the finish goes
// to the racer registered first, so a tie is the player's win.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scenes/levels/LevelHud.h"
#include "game/scenes/levels/LevelTable.h"

namespace game {
class enemyCS;
} // namespace game
namespace game::levels {
class MoveMent;
class RivalPace;
} // namespace game::levels

namespace game::scenes::levels {

/// The riding camera's offset from its racer and its downward pitch.
inline constexpr eng::Vec3 kChaseCamOffset{0.0f, 4.2f, -8.5f};
inline constexpr float kChaseCamPitch = 13.0f;
/// The rival's collision layer, which meets only the finish zone's: the rider (its body is
/// on layer 0, as the deck and the obstacles are) rides through the rival when it catches
/// it, and the rival needs no contact but the finish line's.
inline constexpr int kRivalLayer = 2;
inline constexpr int kFinishLayer = 3;

struct LevelRider {
    eng::GameObject* object = nullptr;
    game::levels::MoveMent* move = nullptr;
    eng::GameObject* camera = nullptr;
};

struct Rival {
    eng::GameObject* object = nullptr;
    eng::GameObject* camera = nullptr; ///< hidden until the player finishes
    game::enemyCS* drive = nullptr;
    game::levels::RivalPace* pace = nullptr;
};

/// The player's rider on its start lane, wired to the HUD.
LevelRider buildLevelRider(eng::Scene& scene, const LevelSpec& level, const LevelHud& hud);
/// The rival on its start lane, beside the rider, its progress on the HUD's rival bar. The
/// scene points its enemyCS at the finish line once the course is built.
Rival buildRival(eng::Scene& scene, const LevelSpec& level, const LevelHud& hud);

/// Start lanes: the rider's lane is where the course's open lanes begin.
[[nodiscard]] int riderStartLane(const LevelSpec& level);
[[nodiscard]] int rivalStartLane(const LevelSpec& level);

} // namespace game::scenes::levels
