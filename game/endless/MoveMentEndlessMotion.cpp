// The endless rider's boost reserve, wheelie, test keys and character motion.
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterMover.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/endless/MoveMentEndless.h"
#include "game/rider/RiderSteps.h"
#include "game/state/BikeTable.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {

constexpr float kCruiseSpeed = 40.0f;
constexpr float kFullReserve = 10.0f;

/// The speed value of a wheelie boost on bike `select`; other bikes keep `current`.
float wheelieBoostSpeed(int select, float current) {
    // An index with no table entry yields null, and the speed already in use is kept.
    const Bike* bike = bikeAt(select);
    return bike ? bike->wheelieBoostSpeed : current;
}

} // namespace

void MoveMentEndless::BoostPart() {
    if (BoostBar) BoostBar->value = boostValue;
    if (boostValue >= kFullReserve) {
        boostValue = kFullReserve;
    } else if (boostValue <= 0.0f) {
        // An empty reserve ends the wheelie boost here even if the input is still held, because
        // TheWheeliePart returns before touching speed once boostValue is 0.
        boostValue = 0.0f;
        rider::wheelieLook(VehicleSound, SpeedWarp, false);
        speed = kCruiseSpeed;
        rider::wheelieAngle(false, wheelieValue, v, time().deltaTime);
    }
}

void MoveMentEndless::TheWheeliePart() {
    if (isTele) return;
    const float dt = time().deltaTime;
    if (!iswheelie) {
        // HideColliders' speed boost sets its own speed, so releasing the wheelie must not pull it
        // back to cruise.
        if (isboost) return;
        TopSpeedTime = 0.0f;
        rider::wheelieLook(VehicleSound, SpeedWarp, false);
        speed = kCruiseSpeed;
        rider::wheelieAngle(false, wheelieValue, v, dt);
        return;
    }
    if (boostValue <= 0.0f || isboost) return;
    // The gain itself grows while the boost lasts: at dt 0.02 the frames add 0.1, 0.2, 0.3 and so
    // on, 5.5 points after ten.
    TopSpeedTime += 5.0f * dt;
    score += TopSpeedTime;
    rider::wheelieLook(VehicleSound, SpeedWarp, true);
    speed = wheelieBoostSpeed(store().getInt(keys::kSelect), speed);
    rider::wheelieAngle(true, wheelieValue, v, dt);
    boostValue -= dt;
}

void MoveMentEndless::MoveCharacter() {
    const float dt = time().deltaTime;
    // Scaling by speed below makes forward motion quadratic: 40 gives 0.8 * 40 = 32 units per
    // second. Velocity is rebuilt on each call, so no fall speed builds up.
    eng::Vec3 velocity{h, 0.0f, speed / 50.0f};
    if (!controller || !controller->isGrounded()) velocity.y = isboost ? -(gravity / 5.0f) * dt : -gravity * dt;
    velocity *= speed;
    // Applied on the ground too, giving the move a downward part there.
    velocity.y -= dt * gravity * (isboost ? 0.5f : 1.0f);
    moveDirection = velocity;
    if (controller) controller->move(moveDirection * dt);
}

} // namespace game
