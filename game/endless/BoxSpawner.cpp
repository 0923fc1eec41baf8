/*
 * Clones a template whenever scene time reaches the stored due time.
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
    // Counted from this frame, so a long frame delays later releases instead of bunching them.
    Timestamp = ReleaseRate + static_cast<float>(now);
}

} // namespace game
