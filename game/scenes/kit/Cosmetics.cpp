/*
 * Attaches the cosmetic behaviours to scene objects and fills in their settings, so that scene
 * builders need only the plain functions and not the component headers. The functions are
 * independent of each other and keep no state. The curved world gets a new object of its own,
 * while the others go onto an object the caller passes.
 */
#include "game/scenes/kit/Cosmetics.h"

#include "game/cosmetics/CurvedControls.h"
#include "game/cameras/TheCam.h"
#include "game/cosmetics/TheRot.h"
#include "game/cameras/camRot.h"
#include "game/cosmetics/ragdoll.h"

namespace game::scenes::kit {

void addFollowCamera(eng::GameObject& camera, eng::GameObject& target, eng::Vec3 offset) {
    auto& cam = camera.add<TheCam>();
    cam.Target = &target;
    cam.offset = offset;
}

void addCrashRig(eng::GameObject& rig, const std::array<eng::GameObject*, kBikeCount>& models, eng::GameObject* enemy) {
    auto& r = rig.add<camRot>();
    // Models keep their index, so the order of the caller's array decides which slot each bike
    // fills.
    for (std::size_t i = 0; i < models.size(); ++i) r.TheModels[i] = models[i];
    r.theenmy = enemy;
}

void addRagdoll(eng::GameObject& body) { body.add<ragdoll>(); }

void addCurvedWorld(eng::Scene& scene, const std::vector<eng::MaterialPtr>& materials, float waitRate) {
    auto& bend = scene.create("CurvedWorld").add<CurvedControls>();
    bend.Mats = materials;
    bend.waitRate = waitRate;
}

void addConstantTurn(eng::GameObject& object, eng::Vec3 degreesPerSecond) {
    auto& turn = object.add<TheRot>();
    turn.xspeed = degreesPerSecond.x;
    turn.yspeed = degreesPerSecond.y;
    turn.zspeed = degreesPerSecond.z;
    turn.speed = 1.0f;
}

} // namespace game::scenes::kit
