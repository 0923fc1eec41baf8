#pragma once
// The player's rider of an endless-run scene with everything hanging from it: the bike
// models (all hidden; the rider shows the selected one), its light, effects and sounds,
// the near-miss volume, the crash objects, GAds and the rewind; and the two cameras.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scenes/endless/Hud.h"
#include "game/scenes/endless/Pieces.h"

namespace game {
class MoveMentEndless;
class Timebody;
} // namespace game

namespace game::scenes::endless {

/// The riding camera's offset from the rider (world axes) and its downward pitch.
inline constexpr eng::Vec3 kCameraOffset{0.0f, 4.2f, -8.5f};
inline constexpr float kCameraPitch = 13.0f;

/// What buildRider made.
struct RiderRig {
    eng::GameObject* object = nullptr;
    MoveMentEndless* move = nullptr;
    Timebody* rewind = nullptr;
    eng::GameObject* camera = nullptr;
    eng::GameObject* crashRig = nullptr;
};

/// Builds the rider at `start`, wires it to the interface (labels, bars, panels, buttons)
/// and to the chaser (the crash rig's second point).
RiderRig buildRider(eng::Scene& scene, const kit::Kit& kit, eng::Vec3 start, const Hud& hud, eng::GameObject* chaser);

} // namespace game::scenes::endless
