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
#include "game/menus/GAds.h"
#include "game/menus/GuiController.h"
#include "game/models/Models.h"
#include "game/scenes/endless/Cosmetics.h"
#include "game/scenes/SceneFx.h"
#include "game/scenes/SceneTable.h"

namespace game::scenes::endless {

namespace {

using eng::Vec3;
using eng::Vec4;
using Kind = eng::ParticleEffect::Kind;

eng::AudioSource& sound(eng::GameObject& o, const char* clip, float volume = 1.0f, bool loop = false) {
    auto& a = o.add<eng::AudioSource>();
    a.clip = clip;
    a.volume = volume;
    a.loop = loop;
    return a;
}

eng::ParticleEffect& effect(eng::GameObject& o, Kind kind, Vec4 color, int count, bool continuous) {
    auto& e = o.add<eng::ParticleEffect>();
    e.kind = kind;
    e.color = color;
    e.count = count;
    e.continuous = continuous;
    return e;
}

/// The eight bikes under `parent`, each with its rider, all hidden.
std::array<eng::GameObject*, 8> bikes(eng::Scene& s, eng::GameObject& parent, const Kit& kit, bool withRider) {
    std::array<eng::GameObject*, 8> out{};
    for (int i = 0; i < 8; ++i) {
        eng::GameObject& bike = meshObject(s, "Bike" + std::to_string(i), &parent, models::bike(i), kit.mats.solid);
        if (withRider) meshObject(s, "RiderFigure", &bike, models::rider(), kit.mats.solid, models::riderMount(i));
        bike.setActive(false);
        out[static_cast<std::size_t>(i)] = &bike;
    }
    return out;
}

eng::GameObject& camera(eng::Scene& s, const char* name, eng::GameObject* parent, int depth) {
    eng::GameObject& o = s.create(name, parent);
    auto& cam = o.add<eng::Camera>();
    cam.fieldOfView = 62.0f;
    cam.farClip = 1400.0f;
    cam.depth = depth;
    return o;
}

/// The ragdoll, explosion and crash sound, shown by the crash.
eng::GameObject& crashObjects(eng::Scene& s, eng::GameObject& rider, const Kit& kit) {
    eng::GameObject& holder = s.create("GameOverObjects", &rider);
    eng::GameObject& body = meshObject(s, "Ragdoll", &holder, models::ragdoll(), kit.mats.solid, {0.0f, 0.6f, 1.8f},
                                       {0.0f, 35.0f, 70.0f});
    body.setTag("ragdoll");
    addRagdoll(body);
    eng::GameObject& boom = s.create("Explosion", &holder);
    boom.transform().setLocalPosition({0.0f, 0.8f, 0.5f});
    auto& burst = effect(boom, Kind::Explosion, Vec4(1.0f, 0.5f, 0.1f, 1.0f), 60, false);
    auto& fx = boom.add<PlayWhenShown>();
    fx.sound = &sound(boom, "crash");
    fx.burst = &burst;
    holder.setActive(false);
    return holder;
}

void bindControls(const Hud& hud, MoveMentEndless& m, Timebody& t, eng::Engine& engine) {
    eng::Ref<MoveMentEndless> r(&m);
    eng::Ref<Timebody> tb(&t);
    hud.left->bindPress([r] { if (r) r->LeftDown(); });
    hud.left->bindRelease([r] { if (r) r->LeftUp(); });
    hud.right->bindPress([r] { if (r) r->RightDown(); });
    hud.right->bindRelease([r] { if (r) r->RightUp(); });
    hud.wheelie->bindPress([r] { if (r) r->WheelieDown(); });
    hud.wheelie->bindRelease([r] { if (r) r->WheelieUp(); });
    hud.toggleControls->bindClick([r] { if (r) r->ToggleControls(); });
    hud.tutorialDone->bindClick([r] { if (r) r->FinishedTutorial(); });
    hud.restart->bindClick([r] { if (r) r->RestartGame(); });
    hud.rewind->bindPress([tb] { if (tb) tb->StartRewind(); });
    hud.rewind->bindRelease([tb] { if (tb) tb->StopRewind(); });
    eng::Ref<GuiController> gui(hud.pause);
    hud.menu->bindClick([gui, &engine] {
        if (gui) gui->MainMenu();
        else engine.loadScene(kMenuScene);
    });
}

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

/// The rider's own effects: speed lines, pickup bursts, the flight effect and its light.
void effects(eng::Scene& s, eng::GameObject& rider, MoveMentEndless& m, const Kit& kit) {
    eng::GameObject& warp = s.create("SpeedWarp", &rider);
    warp.transform().setLocalPosition({0.0f, 1.0f, 6.0f});
    auto& lines = effect(warp, Kind::SpeedLines, Vec4(0.85f, 0.95f, 1.0f, 1.0f), 90, true);
    lines.speed = 30.0f;
    lines.play();
    auto& whoosh = warp.add<PlayWhenShown>();
    whoosh.sound = &sound(warp, "powerup", 0.7f);
    whoosh.burst = &lines; // a speed boost stops the lines; the next boost starts them again
    warp.setActive(false);
    m.SpeedWarp = &lines;

    eng::GameObject& disc = s.create("DiscBurst", &rider);
    disc.transform().setLocalPosition({0.0f, 1.0f, 0.5f});
    m.TheParticle = &effect(disc, Kind::Burst, Vec4(0.4f, 1.6f, 2.0f, 1.0f), 40, false);
    eng::GameObject& coin = s.create("CoinBurst", &rider);
    coin.transform().setLocalPosition({0.0f, 1.0f, 0.5f});
    m.CoinParticles = &effect(coin, Kind::Sparkle, Vec4(1.25f, 0.9f, 0.2f, 1.0f), 16, false);

    eng::GameObject& fly = s.create("FlyEffect", &rider);
    effect(fly, Kind::Sparkle, Vec4(1.4f, 0.5f, 2.0f, 1.0f), 60, true).play();
    meshObject(s, "FlyRing", &fly, models::telePickup(), kit.mats.glow, {0.0f, 0.8f, 0.0f}, Vec3(0.0f), Vec3(2.2f));
    fly.add<PlayWhenShown>().sound = &sound(fly, "powerup");
    fly.setActive(false);
    m.FlyEffect = &fly;

    static const eng::MeshPtr lamp = std::make_shared<eng::Mesh>(eng::shapes::sphere(0.16f, 5, 8, Vec4(2.2f, 2.2f, 1.8f, 1.0f)));
    eng::GameObject& light = meshObject(s, "HeadLight", &rider, lamp, kit.mats.glow, {0.0f, 0.95f, 1.15f});
    light.setActive(false);
    m.TheLight = &light;
}

} // namespace

RiderRig buildRider(eng::Scene& s, const Kit& kit, Vec3 start, const Hud& hud, eng::GameObject* chaser) {
    RiderRig out;
    eng::GameObject& rider = s.create("Rider");
    rider.setTag("Player");
    rider.transform().setPosition(start);
    auto& mover = rider.add<eng::CharacterMover>();
    mover.shape = eng::CharacterMover::Shape::Box;
    mover.height = 1.3f;
    mover.radius = 0.5f;
    mover.center = {0.0f, 0.67f, 0.0f};
    rider.add<eng::BoxVolume>(Vec3(1.0f, 1.2f, 2.0f), Vec3(0.0f, 0.65f, 0.0f));
    auto& m = rider.add<MoveMentEndless>();
    m.VehicleSound = &sound(rider, "engine", 0.6f, true);
    m.coinSound = &sound(rider, "coin", 0.8f);
    m.particlesound = &sound(rider, "disc", 0.9f);
    wireHud(m, hud);

    eng::GameObject& body = s.create("Body", &rider);
    m.TheModel = &body;
    const auto models = bikes(s, body, kit, true);
    for (std::size_t i = 0; i < 8; ++i) m.TheModels[i] = models[i];
    effects(s, rider, m, kit);

    eng::GameObject& zone = s.create("NearMissZone", &rider);
    zone.add<eng::BoxVolume>(Vec3(7.0f, 3.0f, 6.0f), Vec3(0.0f, 1.65f, 0.0f)).setTrigger(true); // clear of the floor
    zone.add<NearMiss>().TheNearText = hud.nearMiss;

    m.GameOverObjects = &crashObjects(s, rider, kit);

    auto& ads = rider.add<GAds>();
    ads.TheCanvas = hud.scaler;
    auto& rewind = rider.add<Timebody>();
    rewind.isplayr = true;
    rewind.TheRecord = &hud.rewind->object();
    rewind.rewindTimes = hud.rewindCount;
    rewind.thwind = &sound(rider, "rewind", 0.8f);

    eng::GameObject& cam = camera(s, "RiderCamera", nullptr, 0);
    cam.transform().setPositionAndRotation(start + kCameraOffset, eng::eulerDegrees({kCameraPitch, 0.0f, 0.0f}));
    addFollowCamera(cam, rider, kCameraOffset);
    m.Playercam = &cam;

    eng::GameObject& rig = s.create("CrashCamRig");
    rig.transform().setPosition(start);
    eng::GameObject& crashCam = camera(s, "CrashCamera", &rig, 1);
    crashCam.transform().setLocalPosition({0.0f, 3.2f, -9.0f});
    crashCam.transform().setLocalEulerAngles({15.0f, 0.0f, 0.0f});
    addCrashRig(rig, bikes(s, rig, kit, false), chaser);
    rig.setActive(false);
    m.RagdollCam = &rig;

    bindControls(hud, m, rewind, s.engine());
    out.object = &rider;
    out.move = &m;
    out.rewind = &rewind;
    out.camera = &cam;
    out.crashRig = &rig;
    return out;
}

} // namespace game::scenes::endless
