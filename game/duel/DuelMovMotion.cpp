// The duel rider's wheelie and its motion: it turns about its own vertical axis, drives
// the way it faces, and jumps; in the air it keeps the velocity of its last grounded frame.
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterMover.h"
#include "engine/store/SettingsStore.h"
#include "game/duel/DuelMov.h"
#include "game/common/RefActions.h"
#include "game/state/BikeTable.h"
#include "game/state/StoredKeys.h"
#include "game/rider/RiderSteps.h"

namespace game {

namespace {

/// Degrees of turn per second per unit of h x gain x "steer".
constexpr float kTurnRate = 5.0f;

} // namespace

float DuelMov::wheelieSpeed(int select, float current) {
    const Bike* bike = bikeAt(select);
    return bike ? bike->duelWheelieSpeed : current;
}

void DuelMov::TheWheeliePart() {
    if (isTele || isboost) return;
    rider::wheelieLook(VehicleSound, SpeedWarp, iswheelie);
    speed = iswheelie ? wheelieSpeed(store().getInt(keys::kSelect), speed) : kCruiseSpeed;
    SteerMultiplier = rider::steeringGain(isandroid, iswheelie);
}

void DuelMov::TheMove() {
    const float dt = time().deltaTime;
    if (controller && controller->isGrounded()) {
        eng::Transform& t = transform();
        moveDirection = t.rotation() * eng::Vec3(0.0f, 0.0f, speed);
        const float degrees = h * kTurnRate * SteerMultiplier * store().getFloat(keys::kSteer) * dt;
        t.setRotation(t.rotation() * eng::eulerDegrees({0.0f, degrees, 0.0f}));
        moveDirection *= speed;
        if (hasjump) moveDirection.y = jumpSpeed; // the jump held, the virtual "Jump" button too
    }
    moveDirection.y -= gravity * dt;
    if (controller) controller->move(moveDirection * dt);
}

} // namespace game
