/*
 * Closes on the rider's full position, height included, and stands still while there is no rider.
 */
#include "game/endless/EnemyMove.h"

#include "engine/core/Time.h"
#include "game/endless/DistanceBands.h"

namespace game {

void EnemyMove::update() {
    ThePlayer = findWithTag("Player");
    eng::GameObject* p = ThePlayer.get();
    if (!p) return;
    const eng::Vec3 target = p->transform().position();
    transform().moveTowards(target, movespeed * time().deltaTime);
    // Set after the move, so the first move uses the movespeed the object came with.
    movespeed = chaserSpeedAt(target.z);
}

} // namespace game
