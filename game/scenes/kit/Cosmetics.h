#pragma once
// Where the scenes attach the cosmetic behaviours (cameras, the crash-camera rig,
// the ragdoll, the curved world and constant rotators).
#include <array>
#include <vector>

#include "engine/components/Material.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/state/BikeTable.h"

namespace game::scenes::kit {

/// Keeps `camera` at `target` + `offset` (world axes) after all movement of each frame.
void addFollowCamera(eng::GameObject& camera, eng::GameObject& target, eng::Vec3 offset);
/// Makes `rig` stand on the "ragdoll" and turn about it, showing the selected bike among
/// `models`; `enemy` is the rig's second point.
void addCrashRig(eng::GameObject& rig, const std::array<eng::GameObject*, kBikeCount>& models, eng::GameObject* enemy);
/// Detaches `body` from its parent when it is first shown.
void addRagdoll(eng::GameObject& body);
/// Drifts the curved-world offset and feeds it to `materials`.
void addCurvedWorld(eng::Scene& scene, const std::vector<eng::MaterialPtr>& materials, float waitRate);
/// Turns `object` about its own axes at `degreesPerSecond`.
void addConstantTurn(eng::GameObject& object, eng::Vec3 degreesPerSecond);

} // namespace game::scenes::kit
