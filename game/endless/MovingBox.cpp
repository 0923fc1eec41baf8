/*
 * Slides a box every frame and opens or closes it to the rider according to the stored "boost"
 * value.
 */
#include "game/endless/MovingBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxVolume.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace game {

void MovingBox::start() { theCollider = object().get<eng::BoxVolume>(); }

void MovingBox::update() {
    eng::Transform& t = transform();
    // TheDirection is not normalised, so its length scales the step too.
    t.translate(t.rotation() * (TheDirection * (time().deltaTime * speed)));
    if (eng::BoxVolume* box = theCollider.get()) box->setTrigger(store().getInt(keys::kBoost) == 1);
}

} // namespace game
