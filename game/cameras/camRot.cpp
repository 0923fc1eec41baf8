/*
 * Shows the stored choice of model once, then turns the rig by frame time and pins it to the
 * tagged object.
 */
#include "game/cameras/camRot.h"

#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace game {

void camRot::start() {
    const int select = store().getInt(keys::kSelect, 0);
    if (select < 0 || select >= static_cast<int>(TheModels.size())) return;
    if (eng::GameObject* model = TheModels[static_cast<std::size_t>(select)].get()) model->setActive(true);
}

void camRot::update() {
    eng::GameObject* found = findWithTag("ragdoll");
    theRagdoll = found;
    if (!found) return;
    transform().rotate(eng::Vec3(0.0f, kTurnRate * time().deltaTime, 0.0f));
    transform().setPosition(found->transform().position());
}

// who flips even when the reference is empty, so the next call tries the other target. While a
// ragdoll is found, update moves the rig back onto it.
void camRot::changeChar() {
    if (who == 0) {
        if (theRagdoll) transform().setPosition(theRagdoll->transform().position());
        who = 1;
    } else {
        if (theenmy) transform().setPosition(theenmy->transform().position());
        who = 0;
    }
}

} // namespace game
