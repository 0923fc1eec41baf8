/*
 * Builds the player's rider and the rival as small object trees in the scene and connects their
 * components to the HUD. Each racer's root carries the collision box and the driving components,
 * with the bike and a chase camera as descendants, so moving the root moves everything. The crash
 * objects and speed lines are created in advance, hidden, and handed to MoveMent. The HUD has to
 * exist first, because some of its widgets are dereferenced during wiring; the rival's destination
 * is filled in later by buildLevelScene.
 */
#include "game/scenes/levels/LevelRacers.h"

#include <glm/gtc/matrix_transform.hpp>

#include "game/scenes/kit/RiderKit.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Camera.h"
#include "engine/components/ParticleEffect.h"
#include "engine/components/Shapes.h"
#include "engine/core/Engine.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/store/SettingsStore.h"
#include "game/levels/MoveMent.h"
#include "game/levels/RivalPace.h"
#include "game/levels/enemyCS.h"
#include "game/ads/GAds.h"
#include "game/cameras/TheCam.h"
#include "game/cosmetics/ragdoll.h"
#include "game/models/Models.h"
#include "game/scenes/kit/Materials.h"
#include "game/scenes/kit/SceneObjects.h"
#include "game/scenes/kit/SceneFx.h"
#include "game/scenes/levels/LevelScenery.h"
#include "game/state/StoredKeys.h"

namespace game::scenes::levels {

namespace {

using eng::Vec3;
using eng::Vec4;
using Kind = eng::ParticleEffect::Kind;
using game::levels::MoveMent;

/// The rival rides this bike, whatever the player has chosen.
constexpr int kRivalBike = 0;
// Serves as the default when no choice is stored and as the fallback for an unknown one. It
// differs from kRivalBike, so a new player does not start on the rival's bike index.
constexpr int kFreeBike = 1;
const Vec3 kRacerBox{1.0f, 1.2f, 2.0f};
/// The rival's agent: quick off the line (about as quick as the player, who is at full
/// speed at once), to change pace and to swing round a row of obstacles.
constexpr float kRivalAcceleration = 140.0f;
constexpr float kRivalTurnRate = 360.0f;
// Half of the 1.2 height is 0.6, so a centre at 0.65 leaves the box's underside 0.05 above the
// racer's origin.
const Vec3 kRacerBoxCenter{0.0f, 0.65f, 0.0f};

/// The marker over the rival: a glowing red arrow pointing down at it, this high, so that
/// the rival reads at a glance far down the road.
constexpr float kMarkerHeight = 3.2f;
const Vec4 kMarkerColor{2.2f, 0.25f, 0.2f, 1.0f};

// The cone is built tip up from its base, so half a turn about x puts the tip 1.0 below the mesh
// origin. At kMarkerHeight that leaves the tip 2.2 above the rival's origin.
eng::MeshPtr markerMesh() {
    const eng::Mat4 pointDown = glm::rotate(eng::Mat4(1.0f), glm::radians(180.0f), Vec3(1.0f, 0.0f, 0.0f));
    eng::Mesh m;
    m.append(eng::shapes::cone(0.6f, 1.0f, 4, kMarkerColor), pointDown);
    return std::make_shared<eng::Mesh>(std::move(m));
}

eng::AudioSource& sound(eng::GameObject& o, const char* clip, float volume, bool loop) {
    auto& a = o.add<eng::AudioSource>();
    a.clip = clip;
    a.volume = volume;
    a.loop = loop;
    return a;
}

eng::GameObject& chaseCamera(eng::Scene& s, const char* name, eng::GameObject& racer, int depth) {
    eng::GameObject& o = s.create(name, &racer);
    auto& cam = o.add<eng::Camera>();
    cam.fieldOfView = 62.0f;
    cam.farClip = 1200.0f;
    cam.depth = depth;
    o.transform().setLocalPosition(kChaseCamOffset);
    o.transform().setLocalEulerAngles({kChaseCamPitch, 0.0f, 0.0f});
    return o;
}

/// A bike with its rider figure under `parent`.
eng::GameObject& bikeWithRider(eng::Scene& s, const char* name, eng::GameObject& parent, int bike,
                               const kit::Materials& mats) {
    eng::GameObject& o = kit::meshObject(s, name, &parent, models::bike(bike), mats.solid);
    kit::meshObject(s, "RiderFigure", &o, models::rider(), mats.solid, models::riderMount(bike));
    return o;
}

/// The ragdoll with the explosion, and the loose bike: hidden until a crash.
void crashObjects(eng::Scene& s, eng::GameObject& rider, MoveMent& m, int bike, const kit::Materials& mats) {
    // The body sits in a holder so that hiding or showing the holder takes the ragdoll with it;
    // MoveMent gets both, the holder to reveal and the body itself.
    eng::GameObject& holder = s.create("RagdollHolder", &rider);
    eng::GameObject& body =
        kit::meshObject(s, "Ragdoll", &holder, models::ragdoll(), mats.solid, {0.0f, 0.6f, 1.8f}, {0.0f, 35.0f, 70.0f});
    body.setTag("ragdoll");
    body.add<ragdoll>();
    holder.setActive(false);
    m.RagdollHolder = &holder;
    m.Ragdoll = &body;

    eng::GameObject& boom = s.create("Explosion", &rider);
    boom.transform().setLocalPosition({0.0f, 0.8f, 0.5f});
    auto& burst = boom.add<eng::ParticleEffect>();
    burst.kind = Kind::Explosion;
    burst.color = Vec4(1.0f, 0.5f, 0.1f, 1.0f);
    burst.count = 60;
    // The sound and the burst are assigned before the object is hidden, so the component is
    // complete by the first time it is shown.
    auto& fx = boom.add<PlayWhenShown>();
    fx.sound = &sound(boom, "crash", 1.0f, false);
    fx.burst = &burst;
    boom.setActive(false);
    m.TheExplosion = &boom;

    eng::GameObject& loose = kit::meshObject(s, "LooseBike", &rider, models::bike(bike), mats.solid, {0.6f, 0.0f, 0.4f},
                                             {0.0f, 20.0f, 80.0f});
    loose.setActive(false);
    m.TheBike = &loose;
}

// The effect is started before its object is hidden. MoveMent receives the effect component here,
// whereas the crash objects are passed as GameObjects.
void speedLines(eng::Scene& s, eng::GameObject& rider, MoveMent& m) {
    eng::GameObject& warp = s.create("SpeedWarp", &rider);
    warp.transform().setLocalPosition({0.0f, 1.0f, 6.0f});
    auto& lines = warp.add<eng::ParticleEffect>();
    lines.kind = Kind::SpeedLines;
    lines.color = Vec4(0.85f, 0.95f, 1.0f, 1.0f);
    lines.count = 90;
    lines.continuous = true;
    lines.speed = 30.0f;
    lines.play();
    warp.setActive(false);
    m.SpeedWarp = &lines;
}

// The result panel, position text, steering controls and pause button also go to the finish line's
// GameOverCS, so both components act on the same widgets. The four riding buttons are dereferenced
// and must not be null.
void wireHud(MoveMent& m, const LevelHud& hud) {
    m.ThePosition = hud.playerProgress;
    m.PosText = hud.posText;
    m.GameOverImage = hud.resultPanel;
    m.TheControls = hud.controls;
    m.PauseBtn = hud.pauseButton;
    m.ControlType = hud.controlType;
    m.OnScreenHud = hud.onScreen;
    kit::bindRidingButtons(*hud.left, *hud.right, *hud.wheelie, *hud.toggleControls, m);
}

/// The bike the player chose in the shop (the free bike when the choice is out of range).
int chosenBike(const eng::SettingsStore& store) {
    const int select = store.getInt(keys::kSelect, kFreeBike);
    return bikeAt(select) ? select : kFreeBike;
}

} // namespace

// Integer division keeps the two start lanes adjacent: 4 or 5 lanes give the rider lane 2 and the
// rival lane 1. A level needs at least two lanes, since a single one would put the rival on lane
// -1.
int riderStartLane(const LevelSpec& level) { return level.lanes / 2; }
int rivalStartLane(const LevelSpec& level) { return level.lanes / 2 - 1; }

LevelRider buildLevelRider(eng::Scene& s, const LevelSpec& level, const LevelHud& hud) {
    const kit::Materials mats = levelMaterials(level);
    eng::GameObject& rider = s.create("Rider");
    rider.setTag("Player");
    rider.transform().setPosition({laneX(riderStartLane(level), level.lanes), 0.0f, 0.0f});
    auto& body = rider.add<eng::RigidBody>();
    // With rotation free, a knock could tip the root, and with it the collision box and the
    // camera.
    body.freezeRotation = true;
    rider.add<eng::BoxVolume>(kRacerBox, kRacerBoxCenter);
    auto& m = rider.add<MoveMent>();
    m.VehicleSound = &sound(rider, "engine", 0.6f, true);
    wireHud(m, hud);
    // Only the visible bike and its figure hang under this object. Whatever MoveMent does to
    // TheModel therefore leaves the box, the camera and the crash objects upright, as they belong
    // to the root.
    eng::GameObject& lean = s.create("Body", &rider);
    m.TheModel = &lean;
    bikeWithRider(s, "Bike", lean, chosenBike(s.engine().store()), mats);
    speedLines(s, rider, m);
    crashObjects(s, rider, m, chosenBike(s.engine().store()), mats);
    rider.add<GAds>().TheCanvas = hud.scaler;

    eng::GameObject& cam = chaseCamera(s, "RiderCamera", rider, 0);
    auto& follow = cam.add<TheCam>(); // follows nothing until a crash points it at the ragdoll
    // Matches the camera's local position, so the distance stays 4.2 up and 8.5 back when the
    // target changes.
    follow.offset = kChaseCamOffset;
    m.TheCam = &cam;
    return {&rider, &m, &cam};
}

Rival buildRival(eng::Scene& s, const LevelSpec& level, const LevelHud& hud) {
    const kit::Materials mats = levelMaterials(level);
    eng::GameObject& rival = s.create("Rival");
    rival.setTag("Enemy");
    rival.transform().setPosition({laneX(rivalStartLane(level), level.lanes), 0.0f, level.rival.lead});
    // Solid, not a trigger: the finish line listens for a collision.
    rival.add<eng::BoxVolume>(kRacerBox, kRacerBoxCenter).setLayer(kRivalLayer);
    // This is a setting of the physics world, not of the rival alone: it stops contacts between
    // everything on these two layers. The pair of kRivalLayer and kFinishLayer is left as it was.
    s.physics().setLayersMeet(kRivalLayer, 0, false);
    auto& agent = rival.add<eng::NavAgent>();
    agent.speed = kRivalLaunchSpeed; // RivalPace sets it every frame
    agent.acceleration = kRivalAcceleration;
    // Half the box's width, 0.5, so the agent steers with the same side clearance as its collision
    // box.
    agent.radius = 0.5f * kRacerBox.x;
    agent.angularSpeed = kRivalTurnRate;
    auto& drive = rival.add<game::enemyCS>();
    drive.Theposition = hud.rivalProgress;
    auto& pace = rival.add<game::levels::RivalPace>();
    pace.straightSpeed = level.rival.straightSpeed;
    pace.stretches = rivalStretches(level);
    // Unlike the rider, the rival has no holder in between: RivalPace is given the bike itself,
    // while the marker stays on the root and does not follow the bike's own movement.
    pace.TheModel = &bikeWithRider(s, "RivalBike", rival, kRivalBike, mats);
    kit::meshObject(s, "RivalMarker", &rival, markerMesh(), mats.glow, {0.0f, kMarkerHeight, 0.0f});
    eng::GameObject& cam = chaseCamera(s, "RivalCamera", rival, 2);
    cam.setActive(false);
    return {&rival, &cam, &drive, &pace};
}

} // namespace game::scenes::levels
