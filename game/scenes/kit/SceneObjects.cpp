/*
 * Creates scene objects at a local position and attaches their basic parts, leaving callers to add
 * whatever else a piece needs.
 */
#include "game/scenes/kit/SceneObjects.h"

#include "engine/components/Renderer.h"
#include "engine/physics/SphereVolume.h"

namespace game::scenes::kit {

using eng::Vec3;

eng::GameObject& meshObject(eng::Scene& scene, std::string name, eng::GameObject* parent, eng::MeshPtr mesh,
                            eng::MaterialPtr material, Vec3 pos, Vec3 euler, Vec3 scale) {
    eng::GameObject& o = scene.create(std::move(name), parent);
    o.transform().setLocalPosition(pos);
    // Default rotation and scale are skipped, leaving the transform as created.
    if (euler != Vec3(0.0f)) o.transform().setLocalEulerAngles(euler);
    if (scale != Vec3(1.0f)) o.transform().setLocalScale(scale);
    o.add<eng::MeshHolder>().mesh = std::move(mesh);
    o.add<eng::Renderer>().material = std::move(material);
    return o;
}

// Adds no mesh or volume: until the caller attaches a volume, for example with triggerSphere,
// there is nothing to touch.
eng::GameObject& taggedObject(eng::Scene& scene, std::string name, eng::GameObject& parent, const char* tag, Vec3 pos) {
    eng::GameObject& o = scene.create(std::move(name), &parent);
    o.setTag(tag);
    o.transform().setLocalPosition(pos);
    return o;
}

void triggerSphere(eng::GameObject& object, float radius) { object.add<eng::SphereVolume>(radius).setTrigger(true); }

} // namespace game::scenes::kit
