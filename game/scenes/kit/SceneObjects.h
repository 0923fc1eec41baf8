#pragma once
// Small builders of the scene objects every mode's scene data is made of.
#include <string>

#include "engine/components/Material.h"
#include "engine/components/Mesh.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace game::scenes::kit {

/// An object drawing `mesh` with `material`, at local `pos` under `parent`.
eng::GameObject& meshObject(eng::Scene& scene, std::string name, eng::GameObject* parent, eng::MeshPtr mesh,
                            eng::MaterialPtr material, eng::Vec3 pos = eng::Vec3(0.0f),
                            eng::Vec3 euler = eng::Vec3(0.0f), eng::Vec3 scale = eng::Vec3(1.0f));
/// An empty object tagged `tag` (what the riders' contacts read), at local `pos` under `parent`.
eng::GameObject& taggedObject(eng::Scene& scene, std::string name, eng::GameObject& parent, const char* tag,
                              eng::Vec3 pos);
/// A trigger sphere of `radius` on `object`, centred on it.
void triggerSphere(eng::GameObject& object, float radius);

} // namespace game::scenes::kit
