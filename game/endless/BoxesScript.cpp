/*
 * Mirrors the stored boost flag onto the object's volumes, which are looked up once at start and
 * set again every frame.
 */
#include "game/endless/BoxesScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/MeshVolume.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace game {

void BoxesScript::start() {
    theCollider = object().get<eng::BoxVolume>();
    thecol = object().get<eng::MeshVolume>();
}

void BoxesScript::update() {
    // Read once, so both volumes switch on the same value.
    const bool passThrough = store().getInt(keys::kBoost) == 1;
    if (eng::BoxVolume* box = theCollider.get()) box->setTrigger(passThrough);
    if (eng::MeshVolume* mesh = thecol.get()) mesh->setTrigger(passThrough);
}

} // namespace game
