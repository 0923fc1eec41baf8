/*
 * Drives a train along its own axis each frame and destroys it behind the rider.
 */
#include "game/endless/train.h"

#include "engine/core/Time.h"
#include "game/endless/DistanceBands.h"

namespace game {

void train::start() {
    ThePlayer = findWithTag("Player");
    if (eng::GameObject* p = ThePlayer.get()) speed = trainSpeedAt(p->transform().position().z);
}

void train::update() {
    eng::Transform& t = transform();
    t.translate(t.rotation() * eng::Vec3(0.0f, 0.0f, -speed * time().deltaTime));
    eng::GameObject* p = ThePlayer.get();
    // With the rider at z 130, a train at z 100 is removed; without a rider it stays.
    if (p && p->transform().position().z - t.position().z >= 30.0f) destroy(object());
}

} // namespace game
