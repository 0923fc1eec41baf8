/*
 * Ends a rider's run and flies it to a teleport target, working through references to the rider's
 * own fields, so each write is seen by the rider at once. Both ways of ending a run stop the
 * engine sound, zero the speed, set `isdead` and ask for an ad; the crash also slows time and
 * swaps model and cameras. The flight is a step to be called frame after frame, with its progress
 * kept in `isTele`, `lookfornext` and `thetelepos`.
 */
#include "game/rider/RiderCrash.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxVolume.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/ads/GAds.h"
#include "game/state/StoredKeys.h"

namespace game::rider {

using common::show;

void showAdOf(eng::GameObject& rider) {
    if (auto* ads = rider.get<GAds>()) ads->ShowAd();
}

void setTrigger(const eng::Ref<eng::BoxVolume>& volume, bool trigger) {
    // Acts on a change only, since teleportStep asks for the same state frame after frame.
    if (volume && volume->isTrigger() != trigger) volume->setTrigger(trigger);
}

void crashSequence(const RiderParts& p) {
    eng::Engine& engine = p.self.engine();
    engine.store().setInt(keys::kDead, 1);
    common::stop(p.VehicleSound);
    p.isdead = true;
    engine.time().timeScale = 0.4f;
    p.speed = 0.0f;
    common::showObjectOf(p.SpeedWarp, false);
    show(p.TheModel, false);
    show(p.Playercam, false);
    show(p.RagdollCam, true);
    show(p.GameOverObjects, true);
    showAdOf(p.self.object());
}

void fallCrash(const RiderParts& p) {
    show(p.OnScreenHud, false);
    show(p.TheControls, false);
    show(p.PauseTheGame, false);
    crashSequence(p);
}

void quietEnd(const RiderParts& p) { quietEnd(p.self.object(), p.VehicleSound, p.speed, p.isdead); }

void quietEnd(eng::GameObject& rider, const eng::Ref<eng::AudioSource>& vehicleSound, float& speed, bool& isdead) {
    common::stop(vehicleSound);
    speed = 0.0f;
    isdead = true;
    showAdOf(rider);
}

Flight teleportStep(const RiderParts& p, float dt) {
    if (!p.isTele) {
        setTrigger(p.thecol, false);
        return Flight::Riding;
    }
    for (std::size_t i = 1; i < p.TheModels.size(); ++i) show(p.TheModels[i], false);
    show(p.TheModels[0], false);
    eng::GameObject& rider = p.self.object();
    eng::Scene& scene = rider.scene();
    // The search runs once per latch: nothing here clears `lookfornext`, so while it stays true a
    // later flight reuses `thetelepos`.
    if (!p.lookfornext) {
        p.thetelepos = eng::ObjectRef(scene.findWithTag("finaltele"));
        p.lookfornext = true;
        if (!p.thetelepos) scene.engine().log().write("teleport: no \"finaltele\" target, the flight ends here");
    }
    eng::Transform& t = rider.transform();
    // Without a target the rider's own position stands in, so the arrival test below passes in
    // this same frame.
    const eng::Vec3 target = p.thetelepos ? p.thetelepos->transform().position() : t.position();
    t.moveTowards(target, kTeleportSpeed * dt);
    setTrigger(p.thecol, true);
    show(p.FlyEffect, true);
    p.speed = 0.0f;
    common::pause(p.VehicleSound);
    if (!eng::samePosition(t.position(), target)) return Flight::Flying;
    // The volume is still a trigger on arrival; the next call finds `isTele` false and makes it
    // solid.
    p.isTele = false;
    return Flight::Arrived;
}

void hideRunHud(const RiderParts& p) {
    show(p.OnScreenHud, false);
    show(p.PauseTheGame, false);
    show(p.TheControls, false);
}

void toggleOnFire1(const eng::Input& input, const eng::ObjectRef& object) {
    if (input.buttonDown("Fire1") && object) object->setActive(!object->activeSelf());
}

void fillPanel(const RiderParts& p, const std::string& coins, const std::string& score, const std::string& total) {
    show(p.GameOverImage, true);
    common::setText(p.CoinText, 1, coins);
    common::setText(p.ScoreText, 1, score);
    common::setText(p.CoinText, 2, total);
}

} // namespace game::rider
