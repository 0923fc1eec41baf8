#include "game/scenes/levels/LevelGhost.h"

#include "engine/components/Material.h"
#include "game/models/Models.h"
#include "game/replay/GhostBike.h"
#include "game/scenes/kit/SceneObjects.h"
#include "game/state/BikeTable.h"

namespace game::scenes::levels {

namespace {

/// Unlit and translucent, bent with the world as the rest of the scene is.
eng::MaterialPtr ghostMaterial() {
    eng::MaterialPtr m = eng::makeMaterial(kGhostColor);
    m->lit = false;
    m->emission = 0.4f;
    return m;
}

} // namespace

eng::GameObject& addLevelGhost(eng::Scene& scene, replay::GhostPath path, double finishSeconds, int bike) {
    if (!bikeAt(bike)) bike = 1;
    const eng::MaterialPtr look = ghostMaterial();
    eng::GameObject& ghost = scene.create("Ghost");
    eng::GameObject& model = kit::meshObject(scene, "GhostBike", &ghost, models::bike(bike), look);
    kit::meshObject(scene, "GhostRider", &model, models::rider(), look, models::riderMount(bike));
    auto& ride = ghost.add<replay::GhostBike>();
    ride.path = std::move(path);
    ride.finishSeconds = finishSeconds;
    ride.model = &model;
    ride.lateUpdate(); // on its start pose from the first frame drawn
    return ghost;
}

} // namespace game::scenes::levels
