#include "game/scenes/workshop/RideScene.h"

#include "engine/components/Camera.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/RigidBody.h"
#include "engine/store/SettingsStore.h"
#include "game/levels/MoveMent.h"
#include "game/interface/Widgets.h"
#include "game/models/Models.h"
#include "game/roads/RoadPaver.h"
#include "game/roads/RoadRide.h"
#include "game/scenes/kit/RiderKit.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/kit/HudWidgets.h"
#include "game/scenes/kit/SceneObjects.h"
#include "game/scenes/levels/LevelRacers.h"
#include "game/scenes/workshop/WorkshopParts.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {

using eng::Vec3;
using eng::Vec4;
using game::levels::MoveMent;
using namespace game::scenes::workshop;

constexpr int kFreeBike = 1;
const Vec3 kRiderBox{1.0f, 1.2f, 2.0f};
const Vec3 kRiderBoxCenter{0.0f, 0.65f, 0.0f};

int chosenBike(const eng::SettingsStore& store) {
    const int select = store.getInt(keys::kSelect, kFreeBike);
    return select >= 0 && select < 8 ? select : kFreeBike;
}

/// The level rider on its deck (the route unrolled, built by RoadRide): nothing of it is
/// drawn, its lean is copied onto the visible bike.
MoveMent& deckRider(eng::Scene& s) {
    eng::GameObject& rider = s.create("Rider");
    rider.setTag("Player");
    rider.transform().setPosition(Vec3(0.0f, 0.05f, 0.0f));
    rider.add<eng::RigidBody>().freezeRotation = true;
    rider.add<eng::BoxVolume>(kRiderBox, kRiderBoxCenter);
    auto& m = rider.add<MoveMent>();
    m.TheModel = &s.create("Lean", &rider);
    return m;
}

/// The bike the player sees, with its rider figure and the races' chase camera.
eng::GameObject& visibleBike(eng::Scene& s, eng::GameObject*& model) {
    eng::GameObject& body = s.create("RideBike");
    const int bike = chosenBike(s.engine().store());
    eng::MaterialPtr solid = flat(Vec4(1.0f));
    eng::GameObject& lean = s.create("RideLean", &body);
    scenes::kit::meshObject(s, "Bike", &lean, models::bike(bike), solid);
    scenes::kit::meshObject(s, "RiderFigure", &lean, models::rider(), solid, models::riderMount(bike));
    model = &lean;
    eng::GameObject& cam = s.create("RiderCamera", &body);
    auto& c = cam.add<eng::Camera>();
    c.fieldOfView = 62.0f;
    c.farClip = 1200.0f;
    cam.transform().setLocalPosition(scenes::levels::kChaseCamOffset);
    cam.transform().setLocalEulerAngles({scenes::levels::kChaseCamPitch, 0.0f, 0.0f});
    return body;
}

struct RideHud {
    eng::Label* status = nullptr;
    eng::GameObject* endPanel = nullptr;
    eng::GameObject* controls = nullptr;
};

RideHud buildHud(eng::Scene& s, MoveMent& m) {
    using namespace game::interface;
    RideHud h;
    eng::GameObject& canvas = interface::canvas(s);
    eng::Engine* engine = &s.engine();
    button(s, canvas, "WorkshopButton", at({1, 0}, {-12, 12}, {170, 60}, kHudLayer), "WORKSHOP", colors::kTab)
        .bindClick([engine] { engine->loadScene(kRoadWorkshopScene); });
    eng::GameObject& top = panel(s, canvas, "RideStatus", at({0.5f, 0}, {0, 12}, {360, 52}, kHudLayer), colors::kPanel);
    h.status = &label(s, top, "RideStatusText", fill(kHudLayer + 1), "", 22.0f);
    eng::GameObject& end =
        panel(s, canvas, "RideOver", at({0.5f, 0.5f}, {0, 0}, {460, 70}, kOverLayer), colors::kPanel);
    label(s, end, "RideOverText", fill(kOverLayer + 1), "BACK TO THE WORKSHOP...", 24.0f);
    end.setActive(false);
    h.endPanel = &end;

    // The riding controls of the races, from the scene kit, under the steering buttons' holder:
    // the ride hides them all with it. Its control switch is thumb-sized (a phone's 48 points).
    const scenes::kit::SteeringButtons steering = scenes::kit::steeringButtons(s, canvas);
    h.controls = steering.holder;
    const scenes::kit::RidingControls riding = scenes::kit::ridingControls(s, *steering.holder, 124, 120, {210, 56});
    m.ControlType = riding.controlType;
    scenes::kit::bindRidingButtons(*steering.left, *steering.right, *riding.wheelie, *riding.toggleControls, m);
    return h;
}

} // namespace

void buildRoadRideScene(eng::Scene& scene) {
    buildSky(scene);
    buildGround(scene, false); // the rider rides its own deck: the grass is only seen
    roads::RoadPaver& paver = buildNetwork(scene, false);
    MoveMent& rider = deckRider(scene);
    eng::GameObject* model = nullptr;
    eng::GameObject& body = visibleBike(scene, model);
    const RideHud hud = buildHud(scene, rider);
    auto& ride = scene.create("RoadRide").add<roads::RoadRide>(); // after the network: its roads are laid first
    ride.paver = &paver;
    ride.rider = &rider;
    ride.body = &body;
    ride.bikeModel = model;
    ride.status = hud.status;
    ride.endPanel = hud.endPanel;
    ride.controls = hud.controls;
    ride.RoadWidth = paver.RoadWidth;
    ride.JunctionRadius = paver.junctionRadius();
    ride.WorkshopScene = kRoadWorkshopScene;
}

} // namespace game
