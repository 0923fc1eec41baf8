/*
 * Switches the flames and the sphere volume each frame from the stored "boost" value, changing the
 * fire only when its state differs.
 */
#include "game/endless/SpeedBurstController.h"

#include "engine/physics/SphereVolume.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace game {

void SpeedBurstController::start() { thesphere = object().getInChildren<eng::SphereVolume>(); }

void SpeedBurstController::update() {
    eng::SphereVolume* sphere = thesphere.get();
    eng::GameObject* fire = TheFire.get();
    if (store().getInt(keys::kBoost) != 0) {
        if (fire && fire->activeSelf()) fire->setActive(false);
    } else {
        if (fire && !fire->activeSelf()) fire->setActive(true);
        // Only set outside a boost; during one the sphere keeps its last trigger setting.
        if (sphere) sphere->setTrigger(true);
    }
    if (sphere && !sphere->enabled()) sphere->setEnabled(true);
}

} // namespace game
