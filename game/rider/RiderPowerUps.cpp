/*
 * Looks up pickups by tag and runs the timed power-ups. Each routine switches its effect on,
 * waits, then switches it off, while stored flags mark boost and magnet as active.
 */
#include "game/rider/RiderPowerUps.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/state/StoredKeys.h"

namespace game::rider {

const PickupEffect* pickupFor(std::string_view tag) {
    for (const PickupEffect& e : kPickups)
        if (e.tag == tag) return &e;
    return nullptr;
}

// The parts come by value because the routine's frame must keep them across the waits.
eng::Routine speedBoost(RiderParts p, BoostSpeeds speeds) {
    eng::SettingsStore& store = p.self.engine().store();
    common::showObjectOf(p.SpeedWarp, true);
    p.isboost = true;
    store.setInt(keys::kBoost, 1);
    p.iswheelie = false;
    p.speed = speeds.boostSpeed;
    co_await eng::Wait{3.0f};
    p.speed = speeds.cruiseSpeed;
    p.isboost = false;
    common::stop(p.SpeedWarp);
    common::show(p.SpeedOverIndicator, false);
    co_await eng::Wait{1.0f};
    // The stored flag outlasts isboost by a second: isboost drops after 3 s, this after 4.
    store.setInt(keys::kBoost, 0);
    common::showObjectOf(p.SpeedWarp, false);
}

eng::Routine magnetTime(RiderParts p) {
    eng::SettingsStore& store = p.self.engine().store();
    common::showObjectOf(p.TheMagnetTime, true);
    store.setInt(keys::kMagnet, 1);
    co_await eng::Wait{5.0f};
    p.MagnetTTime = 5.0f;
    common::showObjectOf(p.TheMagnetTime, false);
    store.setInt(keys::kMagnet, 0);
}

// Only moves the bar: with dt 0.02 it goes from 5 to 4.98. The wait in magnetTime ends the effect,
// not this value reaching zero.
void magnetCountdown(const RiderParts& p, float dt) {
    if (p.self.engine().store().getInt(keys::kMagnet) != 1) return;
    p.MagnetTTime -= dt;
    if (p.TheMagnetTime) p.TheMagnetTime->value = p.MagnetTTime;
}

eng::Routine hideAfter(eng::ObjectRef object, float seconds) {
    co_await eng::Wait{seconds};
    common::show(object, false);
}

} // namespace game::rider
