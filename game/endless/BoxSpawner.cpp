/*
 * Copies a template on a scene-time clock, keeping references so the copies can be hidden
 * together.
 */
#include "game/endless/BoxSpawner.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace game {

void BoxSpawner::update() {
    const double now = time().sceneTime;
    if (Timestamp > now || !MovingBox) return;
    eng::GameObject& copy = scene().instantiate(MovingBox);
    copy.transform().setPositionAndRotation(transform().position(), transform().rotation());
    // Counted from now, not from the old due time: rate 2 at 4.1 gives 6.1.
    Timestamp = ReleaseRate + static_cast<float>(now);
    released.emplace_back(&copy);
}

// Entries stay listed; references that yield null are skipped.
void BoxSpawner::hideReleased() {
    for (const eng::ObjectRef& box : released)
        if (eng::GameObject* o = box.get()) o->setActive(false);
}

} // namespace game
