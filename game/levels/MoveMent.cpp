/*
 * Drives the player's rider through a level race, shifting its position each frame instead of
 * using physics for the ride. update() takes the controller state, then hands rider::ridingSteps()
 * the callbacks for the look, the move and the fall check, until isdead makes it return early. An
 * obstacle hit and a fall both end in crashOut(), which swaps the model for a loose ragdoll and
 * bike, while the finish line goes through rider::quietEnd().
 */
#include "game/levels/MoveMent.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/RigidBody.h"
#include "engine/store/SettingsStore.h"
#include "game/rider/RiderCrash.h"
#include "game/common/RefActions.h"
#include "game/rider/RiderSteps.h"
#include "game/cameras/TheCam.h"
#include "game/state/StoredKeys.h"

namespace game::levels {

void MoveMent::start() {
    // A crash leaves the time scale at 0.4 and RestartGame() only reloads the scene, so normal
    // speed has to be restored here, along with the cleared pause key.
    engine().time().timeScale = 1.0f;
    store().setInt(keys::kPause, 0);
    rbdy = object().get<eng::RigidBody>();
    common::play(VehicleSound);
}

void MoveMent::update() {
    control_.frame(input(), {leftpressed, rightpressed, iswheelie});
    if (isdead) {
        common::show(OnScreenHud, false);
        common::show(PauseBtn, false);
        return;
    }
    eng::Transform& t = object().transform();
    if (ThePosition) ThePosition->value = t.position().z;
    rider::ridingSteps(
        *this, store(), control_.state().tilt, time().deltaTime,
        [this, &t](bool running) {
            t.setRotation(eng::Quat(1, 0, 0, 0)); // upright
            common::show(OnScreenHud, running);   // the race HUD shown while running, hidden while paused
            rider::leanModel(TheModel, isandroid, v, h);
        },
        [this] { move(); }, [this] { fallCheck(); });
}

void MoveMent::TheWheeliePart() {
    // Sideways units per second per unit of h: the duel rider's turning gains.
    rider::wheelieLook(VehicleSound, SpeedWarp, iswheelie);
    speed = iswheelie ? kWheelieSpeed : kCruiseSpeed;
    rider::wheelieAngle(iswheelie, wheelieValue, v, time().deltaTime);
    SteerMultiplier = rider::steeringGain(isandroid, iswheelie);
}

void MoveMent::move() {
    const float dt = time().deltaTime;
    // Scaled by frame time, so the pace does not depend on the frame rate: a 0.02 s frame advances
    // 0.8 units at cruise speed and 1.4 in a wheelie.
    object().transform().translate(eng::Vec3(h * SteerMultiplier * dt, 0.0f, speed * dt));
}

void MoveMent::fallCheck() {
    // Reaching the height exactly counts as a fall. crashOut() sets isdead, so update() returns
    // early from the next frame on and does not check again.
    if (object().transform().position().y <= rider::kFallHeight) crashOut(false);
}

void MoveMent::onCollisionEnter(eng::GameObject& other) {
    if (other.compareTag("obstacle")) crashOut(true);
    else if (other.compareTag("gameover")) rider::quietEnd(object(), VehicleSound, speed, isdead);
}

void MoveMent::crashOut(bool obstacle) {
    // Not guarded: a second obstacle runs every step again (another push, another ad).
    common::show(PauseBtn, false);
    common::show(TheControls, false);
    common::stop(VehicleSound);
    isdead = true;
    common::show(GameOverImage, true);
    common::setText(PosText, "");
    engine().time().timeScale = 0.4f;
    if (obstacle) {
        if (rbdy) rbdy->addForce(eng::Vec3(0.0f, 0.0f, kCrashPush));
        common::showObjectOf(SpeedWarp, false);
    }
    CollidedEvents();
    rider::showAdOf(object());
}

void MoveMent::CollidedEvents() {
    common::show(TheModel, false);
    if (auto* box = object().get<eng::BoxVolume>()) box->setEnabled(false);
    common::show(RagdollHolder, true);
    if (TheCam) {
        // Detached from the rider first, then pointed at the ragdoll, since the model it was
        // showing has just been hidden.
        TheCam->transform().detach();
        if (auto* follow = TheCam->get<game::TheCam>()) follow->Target = Ragdoll;
    }
    common::show(TheBike, true);
    if (TheBike) TheBike->transform().detach();
    if (RagdollHolder) RagdollHolder->transform().detach();
    common::show(TheExplosion, true);
}

// The buttons write to the device, not to rightpressed or its siblings, so a press takes effect at
// the next control_.frame().
void MoveMent::RightDown() { control_.devices().setRight(true); }
void MoveMent::RightUp() { control_.devices().setRight(false); }
void MoveMent::LeftDown() { control_.devices().setLeft(true); }
void MoveMent::LeftUp() { control_.devices().setLeft(false); }
void MoveMent::WheelieDown() { control_.devices().setWheelie(true); }
void MoveMent::WheelieUp() { control_.devices().setWheelie(false); }
void MoveMent::ToggleControls() { rider::toggleControls(store()); }
void MoveMent::RestartGame() { engine().loadScene(object().scene().buildIndex()); }

} // namespace game::levels
