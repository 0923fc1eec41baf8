#pragma once
// The player's duel rider with everything hanging from it: the bike models (all hidden;
// the rider shows the selected one), effects and sounds, its light trail, the crash
// objects and GAds; the riding camera (a child, so it stays behind the bike as it turns)
// and the crash-camera rig.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scenes/arena/ArenaColors.h"
#include "game/scenes/kit/Kit.h"
#include "game/scenes/arena/ArenaHud.h"

namespace game {
class DuelMov;
class TheTrail;
} // namespace game

namespace game::scenes::arena {

/// The riding camera's place behind and above the bike (rider axes) and its pitch.
inline constexpr eng::Vec3 kCameraOffset{0.0f, 3.3f, -6.6f};
inline constexpr float kCameraPitch = 13.0f;
/// The crash camera: how far over the tallest block it circles, the circle's radius, and
/// the height on the ragdoll it looks at (metres).
inline constexpr float kCrashCameraClearance = 2.5f;
inline constexpr float kCrashCameraBack = 8.0f;
inline constexpr float kRagdollHeight = 0.5f;
/// The player's trail colour.
inline constexpr eng::Vec4 kPlayerTrail = glowing(kPlayerShown);

struct ArenaRider {
    eng::GameObject* object = nullptr;
    DuelMov* move = nullptr;
    TheTrail* trail = nullptr;
    eng::GameObject* camera = nullptr;
    eng::GameObject* crashRig = nullptr;
};

/// Builds the rider at `start` facing +z and wires it to the interface.
ArenaRider buildRider(eng::Scene& scene, const kit::Kit& kit, eng::Vec3 start, const Hud& hud);

} // namespace game::scenes::arena
