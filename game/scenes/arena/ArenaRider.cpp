/*
 * Assembles the player's rider for the arena and hands back pointers to its main parts. The root
 * object and its DuelMov come first, because the helpers then hang models, trail and cameras from
 * the root and store what they build in DuelMov's fields. Figures reach the HUD through the
 * widgets stored there, while presses come back through callbacks bound as the last step. The HUD
 * must therefore be complete before the rider is built.
 */
#include "game/scenes/arena/ArenaRider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "game/duel/DuelMov.h"
#include "game/duel/TheTrail.h"
#include "game/ads/GAds.h"
#include "game/scenes/kit/RiderKit.h"
#include "game/scenes/arena/ArenaLayout.h"
#include "game/scenes/arena/ArenaMarks.h"
#include "game/scenes/arena/ArenaPieces.h"

namespace game::scenes::arena {

namespace {

using eng::Vec3;

// Each callback here holds a Ref and tests it before the call, so a press that comes after the
// mover is gone does nothing.
void bindControls(const Hud& hud, DuelMov& m) {
    eng::Ref<DuelMov> r(&m);
    kit::bindRidingButtons(*hud.left, *hud.right, *hud.wheelie, *hud.toggleControls, m);
    // Jump is bound as a press and a release, not as one click, so the mover is told both when the
    // button goes down and when it comes up.
    hud.jump->bindPress([r] {
        if (r) r->jumpDown();
    });
    hud.jump->bindRelease([r] {
        if (r) r->jumpup();
    });
    hud.tutorialDone->bindClick([r] {
        if (r) r->FinishedTutorial();
    });
    hud.restart->bindClick([r] {
        if (r) r->RestartGame();
    });
}

void wireHud(DuelMov& m, const Hud& hud) {
    m.TheMagnetTime = hud.magnet;
    m.ScoreText = {hud.points, hud.overPoints};
    m.KillsText = {hud.kills, hud.overKills};
    m.CoinText = {hud.coins, hud.overCoins, hud.overTotal, hud.overBonus};
    m.SpeedOverIndicator = hud.speedHint;
    m.TheControls = hud.controls;
    m.TheDistanceTex = hud.overInfo;
    m.BestDistanceText = {hud.bannerPoints, hud.overBest};
    m.BestScore = hud.bestBanner;
    // The mover takes the object that carries the pause button, not the button itself, so
    // hud.pause.pause must already be set here.
    m.PauseTheGame = &hud.pause.pause->object();
    m.ControlType = hud.controlType;
    m.OnScreenHud = hud.onScreen;
    m.TheTutorial = hud.tutorial;
    m.GameOverImage = hud.gameOverPanel;
    m.StuffHolder = hud.stuffHolder;
}

eng::GameObject& body(eng::Scene& s, eng::GameObject& rider, DuelMov& m, const kit::Kit& kit) {
    eng::GameObject& model = s.create("Body", &rider);
    m.TheModel = &model;
    const auto models = scenes::kit::bikes(s, model, kit, true);
    // The mover's own list sets the count, so bikes() must give at least that many models; any
    // beyond it are left out.
    for (std::size_t i = 0; i < m.TheModels.size(); ++i) m.TheModels[i] = models[i];
    const scenes::kit::Effects fx = scenes::kit::riderEffects(s, rider, kit);
    m.SpeedWarp = fx.speedWarp;
    m.TheParticle = fx.disc;
    m.CoinParticles = fx.coin;
    m.FlyEffect = fx.fly;
    m.GameOverObjects = &scenes::kit::crashObjects(s, rider, kit);
    addUnderglow(s, model, kit, kPlayerTrail, kPlayerMark); // hidden with the model at a crash
    return model;
}

TheTrail& trail(eng::Scene& s, eng::GameObject& rider, const kit::Kit& kit) {
    eng::GameObject& o = s.create("Trail", &rider);
    // Far enough behind that a pile of segments (a paused match) stays clear of the bike's
    // own volume at any heading, so it makes no pairs with it.
    o.transform().setLocalPosition({0.0f, kSegmentSize.y * 0.5f, -2.4f});
    auto& t = o.add<TheTrail>();
    // The false gives segments tagged "Player" on kTrailLayer, and it has to agree with isenemy
    // below.
    t.tailPrefab = segmentTemplate(kit, kPlayerTrail, kPlayerMark, false);
    t.isenemy = false;
    return t;
}

/// The crash camera circles the ragdoll above the arena's tallest block, so that a crash
/// against a block never puts it inside one, looking down on the ragdoll from there.
scenes::kit::CrashView crashView() {
    // Starting from zero, an arena without blocks would still get a camera kCrashCameraClearance
    // high.
    float tallest = 0.0f;
    for (const Block& b : kBlocks) tallest = std::max(tallest, b.size.y);
    scenes::kit::CrashView v;
    v.height = tallest + kCrashCameraClearance;
    v.back = kCrashCameraBack;
    // The drop to the ragdoll over the distance back gives the angle. With a tallest block of 4,
    // the height is 6.5, the drop 6 and the distance 8, so the pitch is about 37 degrees.
    v.pitch = glm::degrees(std::atan2(v.height - kRagdollHeight, v.back));
    return v;
}

// Needs out.object set already, since the riding camera is built on it. Both cameras are stored
// twice, in the mover and in the result for the caller.
void cameras(eng::Scene& s, ArenaRider& out, const kit::Kit& kit, Vec3 start, DuelMov& m) {
    eng::GameObject& cam = scenes::kit::camera(s, "RiderCamera", out.object, 0);
    cam.transform().setLocalPosition(kCameraOffset);
    cam.transform().setLocalEulerAngles({kCameraPitch, 0.0f, 0.0f});
    m.Playercam = &cam;
    out.camera = &cam;

    eng::GameObject& crashRig = scenes::kit::crashCameraRig(s, kit, start, nullptr, crashView());
    m.RagdollCam = &crashRig;
    out.crashRig = &crashRig;
}

} // namespace

ArenaRider buildRider(eng::Scene& s, const kit::Kit& kit, Vec3 start, const Hud& hud) {
    ArenaRider out;
    eng::GameObject& rider = scenes::kit::riderObject(s, start);
    out.object = &rider;
    auto& m = rider.add<DuelMov>();
    out.move = &m;
    m.VehicleSound = &scenes::kit::sound(rider, "engine", 0.6f, true);
    m.coinSound = &scenes::kit::sound(rider, "coin", 0.8f);
    m.particlesound = &scenes::kit::sound(rider, "disc", 0.9f);
    wireHud(m, hud);
    body(s, rider, m, kit);
    out.trail = &trail(s, rider, kit);
    rider.add<GAds>().TheCanvas = hud.scaler;
    cameras(s, out, kit, start, m);
    bindControls(hud, m);
    return out;
}

} // namespace game::scenes::arena
