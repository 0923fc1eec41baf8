/*
 * Assembles the player's rider and connects it to the interface and the cameras. buildRider
 * creates the rider object and its MoveMentEndless first, then hands that component its labels,
 * sounds, models, effects, crash objects and cameras, so most of the work is filling in its
 * fields. Timebody and GAds sit on the same object, while the near-miss trigger is a child that
 * moves with it. Buttons are bound last, since their callbacks need both the movement and the
 * rewind component.
 */
#include "game/scenes/endless/RiderRig.h"

#include <array>
#include <string>

#include "engine/components/AudioSource.h"
#include "engine/components/Camera.h"
#include "engine/components/ParticleEffect.h"
#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "game/endless/MoveMentEndless.h"
#include "game/endless/NearMiss.h"
#include "game/endless/Timebody.h"
#include "game/ads/GAds.h"
#include "game/interface/GuiController.h"
#include "game/models/Models.h"
#include "game/scenes/kit/Cosmetics.h"
#include "game/scenes/kit/RiderKit.h"
#include "game/scenes/kit/SceneFx.h"
#include "game/scenes/kit/SceneObjects.h"
#include "game/scenes/SceneTable.h"

namespace game::scenes::endless {

namespace {

/// Distance from the bike's centre back to its rear axle, where a wheelie pivots.
constexpr float kRearAxle = 0.7f;
/// The bike and rider drawn a quarter larger, so they read on a phone screen.
constexpr float kRiderScale = 1.25f;
/// The riding camera's field of view: narrower than a desktop game's, the rider reads larger.
constexpr float kCameraFieldOfView = 54.0f;

using eng::Vec3;
using eng::Vec4;
using kit::bikes;
using kit::camera;
using kit::crashObjects;
using kit::sound;

// Each callback keeps a Ref and tests it before the call, so a click does nothing when its target
// is gone. The Hud's button pointers are dereferenced unchecked and must all be set.
void bindControls(const Hud& hud, MoveMentEndless& m, Timebody& t, eng::Engine& engine) {
    eng::Ref<MoveMentEndless> r(&m);
    eng::Ref<Timebody> tb(&t);
    kit::bindRidingButtons(*hud.left, *hud.right, *hud.wheelie, *hud.toggleControls, m);
    hud.tutorialDone->bindClick([r] {
        if (r) r->FinishedTutorial();
    });
    hud.tutorialSwitch->bindClick([r] {
        if (r) r->ToggleControls();
    });
    hud.restart->bindClick([r] {
        if (r) r->RestartGame();
    });
    // Rewinding lasts as long as the button is held, so press and release are bound separately.
    // Binding only one of them would leave a rewind that never starts or is never told to stop.
    hud.rewind->bindPress([tb] {
        if (tb) tb->StartRewind();
    });
    hud.rewind->bindRelease([tb] {
        if (tb) tb->StopRewind();
    });
    eng::Ref<GuiController> gui(hud.pause);
    // The pause controller handles the way to the menu when there is one; otherwise the scene is
    // loaded directly. The engine is captured by reference and must outlive the button.
    hud.menu->bindClick([gui, &engine] {
        if (gui) gui->MainMenu();
        else engine.loadScene(kMenuScene);
    });
}

// Hands over only widgets that already exist in the Hud. Lists show one value in several places:
// the score goes to both the in-run label and the game-over panel. The near-miss label and the
// rewind widgets are not here, because buildRider gives them to NearMiss and Timebody.
void wireHud(MoveMentEndless& m, const Hud& hud) {
    m.DistUI = hud.distance;
    m.BoostBar = hud.boost;
    m.TheMagnetTime = hud.magnet;
    m.ScoreText = {hud.score, hud.overScore};
    m.CoinText = {hud.coins, hud.overCoins, hud.overTotal, hud.overBonus};
    m.SpeedOverIndicator = hud.speedHint;
    m.TheControls = hud.controls;
    m.TheDistanceTex = hud.overDistance;
    m.BestDistanceText = {hud.bannerScore, hud.overBest};
    m.BestScore = hud.bestBanner;
    m.PauseTheGame = hud.pauseButton;
    m.ControlType = hud.controlType;
    m.OnScreenHud = hud.onScreen;
    m.TheTutorial = hud.tutorial;
    m.GameOverImage = hud.gameOverPanel;
    m.StuffHolder = hud.stuffHolder;
}

/// The rider's own effects and its head light.
void effects(eng::Scene& s, eng::GameObject& rider, MoveMentEndless& m, const kit::Kit& kit) {
    const kit::Effects fx = kit::riderEffects(s, rider, kit);
    m.SpeedWarp = fx.speedWarp;
    m.TheParticle = fx.disc;
    m.CoinParticles = fx.coin;
    m.FlyEffect = fx.fly;
    // The lamp mesh is built once and shared by later riders, for instance after the scene is
    // built again.
    static const eng::MeshPtr lamp =
        std::make_shared<eng::Mesh>(eng::shapes::sphere(0.16f, 5, 8, Vec4(2.2f, 2.2f, 1.8f, 1.0f)));
    eng::GameObject& light = kit::meshObject(s, "HeadLight", &rider, lamp, kit.mats.glow, {0.0f, 0.95f, 1.15f});
    // The light starts switched off, and MoveMentEndless holds the pointer through which it can be
    // turned on.
    light.setActive(false);
    m.TheLight = &light;
}

} // namespace

// The Hud must be fully built before this call, since its pointers are copied and some are
// dereferenced here. The returned rig holds plain pointers to objects the scene owns.
RiderRig buildRider(eng::Scene& s, const kit::Kit& kit, Vec3 start, const Hud& hud, eng::GameObject* chaser) {
    RiderRig out;
    eng::GameObject& rider = kit::riderObject(s, start);
    auto& m = rider.add<MoveMentEndless>();
    m.VehicleSound = &sound(rider, "engine", 0.6f, true);
    m.coinSound = &sound(rider, "coin", 0.8f);
    m.particlesound = &sound(rider, "disc", 0.9f);
    wireHud(m, hud);

    // The body pitches about the rear wheel, so a wheelie lifts the front instead of sinking
    // the back into the road; the bikes inside sit forward of it, a little larger than life.
    eng::GameObject& body = s.create("Body", &rider);
    // The pivot moves back by 0.7 * 1.25 = 0.875, and the holder below moves forward by the same
    // amount, so the bikes still stand over the rider's origin. The scale belongs in both offsets
    // because a holder's own scale does not stretch its own position; without it the pivot would
    // miss the enlarged bike's rear axle.
    body.transform().setLocalPosition({0.0f, 0.0f, -kRearAxle * kRiderScale});
    m.TheModel = &body;
    eng::GameObject& bikeHolder = s.create("Bikes", &body);
    bikeHolder.transform().setLocalPosition({0.0f, 0.0f, kRearAxle * kRiderScale});
    bikeHolder.transform().setLocalScale(Vec3(kRiderScale));
    const auto models = bikes(s, bikeHolder, kit, true);
    // The loop runs over the slots in TheModels, so bikes must return at least that many. The
    // order is kept: slot i shows bike i.
    for (std::size_t i = 0; i < m.TheModels.size(); ++i) m.TheModels[i] = models[i];
    effects(s, rider, m, kit);

    // The zone is 7 wide, half a unit more on each side than a 6-wide lane, so from a lane's
    // centre it reaches just into the neighbouring lanes. As a trigger it reports overlaps without
    // blocking the rider.
    eng::GameObject& zone = s.create("NearMissZone", &rider);
    zone.add<eng::BoxVolume>(Vec3(7.0f, 3.0f, 6.0f), Vec3(0.0f, 1.65f, 0.0f)).setTrigger(true); // clear of the floor
    zone.add<NearMiss>().TheNearText = hud.nearMiss;

    m.GameOverObjects = &crashObjects(s, rider, kit);

    auto& ads = rider.add<GAds>();
    ads.TheCanvas = hud.scaler;
    auto& rewind = rider.add<Timebody>();
    rewind.isplayr = true;
    // Timebody gets the object that carries the rewind button, not the Button component.
    rewind.TheRecord = &hud.rewind->object();
    rewind.rewindTimes = hud.rewindCount;
    rewind.thwind = &sound(rider, "rewind", 0.8f);

    // The camera has no parent, so it does not turn or tilt with the rider. It starts at the same
    // offset the follow component is given: for a start at the origin that is 4.2 up and 8.5
    // behind, which avoids a jump when following begins.
    eng::GameObject& cam = camera(s, "RiderCamera", nullptr, 0);
    cam.get<eng::Camera>()->fieldOfView = kCameraFieldOfView;
    cam.transform().setPositionAndRotation(start + kCameraOffset, eng::eulerDegrees({kCameraPitch, 0.0f, 0.0f}));
    kit::addFollowCamera(cam, rider, kCameraOffset);
    m.Playercam = &cam;

    eng::GameObject& crashRig = kit::crashCameraRig(s, kit, start, chaser);
    m.RagdollCam = &crashRig;

    bindControls(hud, m, rewind, s.engine());
    out.object = &rider;
    out.move = &m;
    out.rewind = &rewind;
    out.camera = &cam;
    out.crashRig = &crashRig;
    return out;
}

} // namespace game::scenes::endless
