/*
 * Keeps a release point ahead of the rider and drops train copies from it on a timer. start
 * records the offset and finds the rider; update does nothing if either the player or its
 * behaviour is gone.
 */
#include "game/endless/Spawner.h"

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/endless/DistanceBands.h"
#include "game/endless/MoveMentEndless.h"

namespace game {

void Spawner::start() {
    offset = transform().position();
    Timestamp = static_cast<float>(random().range(1, 9));
    ThePlayer = findWithTag("Player");
    stat = ThePlayer ? ThePlayer->get<MoveMentEndless>() : nullptr;
}

void Spawner::update() {
    eng::GameObject* player = ThePlayer.get();
    MoveMentEndless* rider = stat.get();
    if (!player || !rider) return;
    const float riderZ = player->transform().position().z;
    const ReleaseInterval band = trainReleaseAt(riderZ);
    // Drawn every frame, but only the value from a releasing frame is used.
    releaseRate = random().range(band.lo, band.hi);

    eng::Transform& t = transform();
    if (rider->isdead) {
        t.detach();
        const eng::Vec3 here = t.position();
        t.setPosition(eng::Vec3(offset.x, here.y, here.z));
    } else {
        // With the rider at z = 100 and an offset z of 5, the spawner stands at 305.
        t.setPosition(eng::Vec3(offset.x, offset.y, riderZ + 200.0f + offset.z));
    }

    const double now = time().sceneTime;
    if (Timestamp <= now && TheTrain) {
        eng::GameObject& copy = scene().instantiate(TheTrain);
        copy.transform().setPositionAndRotation(t.position(), t.rotation());
        // Counted from now, not from the due time, so a long frame delays later trains instead of
        // releasing several to catch up.
        Timestamp = static_cast<float>(now) + releaseRate;
    }
}

} // namespace game
