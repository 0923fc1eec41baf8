#include "game/rider/RiderCrash.h"

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxVolume.h"
#include "engine/store/SettingsStore.h"
#include "game/rider/RiderSteps.h"
#include "game/menus/GAds.h"
#include "game/state/StoredKeys.h"

namespace game::rider {

void showAdOf(eng::GameObject& rider) {
    if (auto* ads = rider.get<GAds>()) ads->ShowAd();
}

void setTrigger(const eng::Ref<eng::BoxVolume>& volume, bool trigger) {
    if (volume && volume->isTrigger() != trigger) volume->setTrigger(trigger);
}

void crashSequence(eng::Engine& engine, const CrashParts& p) {
    engine.store().setInt(keys::kDead, 1);
    stop(p.VehicleSound);
    p.isdead = true;
    engine.time().timeScale = 0.4f;
    p.speed = 0.0f;
    showObjectOf(p.SpeedWarp, false);
    show(p.TheModel, false);
    show(p.Playercam, false);
    show(p.RagdollCam, true);
    show(p.GameOverObjects, true);
    showAdOf(p.rider);
}

void fallCrash(eng::Engine& engine, const CrashParts& p, const eng::ObjectRef& hud, const eng::ObjectRef& controls,
               const eng::ObjectRef& pauseButton) {
    show(hud, false);
    show(controls, false);
    show(pauseButton, false);
    crashSequence(engine, p);
}

void quietEnd(eng::GameObject& rider, const eng::Ref<eng::AudioSource>& vehicleSound, float& speed, bool& isdead) {
    stop(vehicleSound);
    speed = 0.0f;
    isdead = true;
    showAdOf(rider);
}

Flight teleportStep(const TeleportParts& p, float dt) {
    if (!p.isTele) {
        setTrigger(p.thecol, false);
        return Flight::Riding;
    }
    for (std::size_t i = 1; i < p.TheModels.size(); ++i) show(p.TheModels[i], false);
    show(p.TheModels[0], false);
    eng::Scene& scene = p.rider.scene();
    if (!p.lookfornext) {
        p.thetelepos = eng::ObjectRef(scene.findWithTag("finaltele"));
        p.lookfornext = true;
        if (!p.thetelepos) scene.engine().log().write("teleport: no \"finaltele\" target, the flight ends here");
    }
    eng::Transform& t = p.rider.transform();
    const eng::Vec3 target = p.thetelepos ? p.thetelepos->transform().position() : t.position();
    t.moveTowards(target, kTeleportSpeed * dt);
    setTrigger(p.thecol, true);
    show(p.FlyEffect, true);
    p.speed = 0.0f;
    if (p.VehicleSound) p.VehicleSound->pause();
    if (!eng::samePosition(t.position(), target)) return Flight::Flying;
    p.isTele = false;
    return Flight::Arrived;
}

void hideRunHud(const eng::ObjectRef& hud, const eng::ObjectRef& pauseButton, const eng::ObjectRef& controls) {
    show(hud, false);
    show(pauseButton, false);
    show(controls, false);
}

void toggleOnFire1(const eng::Input& input, const eng::ObjectRef& object) {
    if (input.buttonDown("Fire1") && object) object->setActive(!object->activeSelf());
}

void fillPanel(const GameOverPanel& panel, const std::string& coins, const std::string& score,
               const std::string& total) {
    show(panel.GameOverImage, true);
    setText(panel.CoinText, 1, coins);
    setText(panel.ScoreText, 1, score);
    setText(panel.CoinText, 2, total);
}

} // namespace game::rider
