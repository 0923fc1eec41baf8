#include "game/scenes/arena/ArenaScene.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/duel/DuelMov.h"
#include "game/duel/EnergySc.h"
#include "game/duel/MatchCountdown.h"
#include "game/duel/StartGap.h"
#include "game/scenes/kit/Materials.h"
#include "game/scenes/arena/ArenaHud.h"
#include "game/scenes/arena/ArenaLayout.h"
#include "game/scenes/arena/ArenaLook.h"
#include "game/scenes/arena/ArenaOpponents.h"
#include "game/scenes/arena/ArenaPieces.h"
#include "game/scenes/arena/ArenaRider.h"
#include "game/scenes/kit/RiderKit.h"

namespace game::scenes::arena {

namespace {

/// The match controller beside the HUD, wired to the panels and bound to its buttons. It
/// is added after the rider, whose start-up writes "steer" on a first run.
EnergySc& addMatch(const Hud& hud, eng::GameObject& sounds) {
    auto& e = hud.canvas->add<EnergySc>();
    e.watchAd = hud.livesOffer;
    e.GameOverImage = hud.gameOverPanel;
    e.TotalMoney = hud.purse;
    e.PowerUpSound = &scenes::kit::sound(sounds, "powerup");
    e.TheControls = hud.controls;
    e.PauseHolder = hud.pause.panel;
    e.PauseBtn = &hud.pause.pause->object();
    e.musicText = hud.pause.soundLabel;
    e.Hud = hud.onScreen;
    e.menuEffect = &scenes::kit::sound(sounds, "click");
    e.sensivity = hud.pause.sensitivity;
    e.KillText = hud.killMessage;
    e.isArena = true;
    e.hitsound = &scenes::kit::sound(sounds, "crash", 0.7f);
    e.TimeText = hud.clock;
    return e;
}

// The callbacks reach the controller through an eng::Ref and do nothing when it is empty.
void bindMatch(const Hud& hud, EnergySc& e) {
    eng::Ref<EnergySc> m(&e);
    hud.pause.pause->bindClick([m] {
        if (m) m->PauseTheGame();
    });
    hud.pause.resume->bindClick([m] {
        if (m) m->resumeGame();
    });
    // The sound button is reached through its label, so that label must stay on the same object as
    // an eng::Button.
    hud.pause.soundLabel->object().get<eng::Button>()->bindClick([m] {
        if (m) m->MusicToggle();
    });
    hud.pause.menu->bindClick([m] {
        if (m) m->MainMenu();
    });
    hud.menu->bindClick([m] {
        if (m) m->MainMenu();
    });
    hud.lives->bindClick([m] {
        if (m) m->OpenAd();
    });
    hud.video->bindClick([m] {
        if (m) m->ShowAd();
    });
    hud.buyLife->bindClick([m] {
        if (m) m->BuyTheEnergy();
    });
    hud.closeOffer->bindClick([m] {
        if (m) m->CancelAd();
    });
}

/// The count-down and the start gap, after the rider (the count-down reads its tutorial
/// state at start-up) and before the opponents' chooser (the gap moves a new opponent out
/// before its trail lays a post).
void addMatchStart(eng::Scene& s, const Hud& hud, const std::vector<eng::ObjectRef>& waypoints) {
    eng::GameObject& o = s.create("MatchStart");
    auto& countdown = o.add<MatchCountdown>();
    countdown.CountText = hud.countdown;
    auto& gap = o.add<StartGap>();
    gap.Countdown = &countdown;
    gap.points = waypoints;
    gap.ZoneMin = kStartGapMin;
    gap.ZoneMax = kStartGapMax;
    gap.Seconds = kStartGapSeconds;
}

// The returned list keeps the order of kWaypoints, and the names count from 0, so entry 2 is the
// object "Waypoint2".
std::vector<eng::ObjectRef> addWaypoints(eng::Scene& s) {
    std::vector<eng::ObjectRef> out;
    eng::GameObject& holder = s.create("Waypoints");
    int i = 0;
    for (const eng::Vec3& p : kWaypoints) {
        eng::GameObject& w = s.create("Waypoint" + std::to_string(i++), &holder);
        w.transform().setLocalPosition(p);
        out.emplace_back(&w);
    }
    return out;
}

} // namespace

void buildArenaScene(eng::Scene& scene) {
    auto kit = std::make_shared<kit::Kit>();
    kit->palette = arenaPalette();
    kit->mats = kit::makeMaterials(kit->palette);
    separateLayers(scene); // piled trails cost nothing

    scenes::kit::applyLook(scene, kit->palette);
    const Hud hud = buildHud(scene, kit->palette);
    eng::GameObject& floor = addFloor(scene, *kit);
    const std::vector<eng::GameObject*> blocks = addBlocks(scene, *kit);
    buildNavMesh(scene, floor, blocks);
    addPickups(scene, *kit);
    const std::vector<eng::ObjectRef> waypoints = addWaypoints(scene);
    buildRider(scene, *kit, kRiderStart, hud); // before the opponents: its crash is told first
    eng::GameObject& sounds = scene.create("MatchSounds");
    bindMatch(hud, addMatch(hud, sounds));
    addMatchStart(scene, hud, waypoints);
    addOpponents(scene, *kit, waypoints);
}

} // namespace game::scenes::arena
