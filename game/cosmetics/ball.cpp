/*
 * Looks up the body once at start-up, then adds torque each frame while the reference holds.
 */
#include "game/cosmetics/ball.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void ball::start() { rbdy = eng::Ref<eng::RigidBody>(object().get<eng::RigidBody>(), life()); }

void ball::update() {
    // A 0.02 s frame gives -16000 about x.
    if (eng::RigidBody* body = rbdy.get()) body->addTorque(torqueFor(time().deltaTime), eng::ForceMode::Force);
}

} // namespace game
