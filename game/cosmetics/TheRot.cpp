/*
 * Spins its object unless reduced motion is on.
 */
#include "game/cosmetics/TheRot.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void TheRot::update() {
    if (engine().interfaceSettings().reducedMotion) return; // reduced motion: held still
    // A rate of 90 at speed 2 turns 3.6 degrees in 0.02 s.
    transform().rotate(eng::Vec3(xspeed, yspeed, zspeed) * (time().deltaTime * speed));
}

} // namespace game
