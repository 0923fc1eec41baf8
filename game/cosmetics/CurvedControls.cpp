/*
 * Drifts a vector towards random targets and hands it to the materials as `_QOffset`. Targets and
 * speeds are redrawn after each wait, but only while a tagged player exists; onGui goes on writing
 * the last vector without one.
 */
#include "game/cosmetics/CurvedControls.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

eng::Vec3 CurvedControls::drawTarget() {
    const float x = static_cast<float>(random().range(-100, 100));
    const float y = static_cast<float>(random().range(-100, 100));
    const float z = static_cast<float>(random().range(-100, 100));
    return {x, y, z};
}

void CurvedControls::start() {
    randomVect = drawTarget();
    Offset = randomVect;
}

void CurvedControls::update() {
    eng::GameObject* player = findWithTag("Player");
    cam = player;
    if (!player) return;
    changePos();
}

void CurvedControls::changePos() {
    const auto now = static_cast<float>(time().sceneTime);
    if (Timestamp <= now) {
        randomVect = drawTarget();
        movespeed = random().range(0.5f, 0.8f);
        Timestamp = now + waitRate;
    }
    // The step is per update: at a movespeed of 0.5, a gap of 30 closes in 60 updates.
    if (Offset != randomVect) Offset = eng::moveTowards(Offset, randomVect, movespeed);
}

void CurvedControls::onGui(eng::ImmediateGui&) {
    for (const eng::MaterialPtr& m : Mats)
        if (m) m->setVector("_QOffset", eng::Vec4(Offset, 0.0f));
}

} // namespace game
