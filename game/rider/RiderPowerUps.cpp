#include "game/rider/RiderPowerUps.h"

#include "engine/store/SettingsStore.h"
#include "game/rider/RiderSteps.h"
#include "game/state/StoredKeys.h"

namespace game::rider {

const PickupEffect* pickupFor(std::string_view tag) {
    for (const PickupEffect& e : kPickups)
        if (e.tag == tag) return &e;
    return nullptr;
}

eng::Routine speedBoost(SpeedBoostParts p) {
    showObjectOf(*p.SpeedWarp, true);
    *p.isboost = true;
    p.store->setInt(keys::kBoost, 1);
    *p.iswheelie = false;
    *p.speed = p.boostSpeed;
    co_await eng::Wait{3.0f};
    *p.speed = p.cruiseSpeed;
    *p.isboost = false;
    if (*p.SpeedWarp) (*p.SpeedWarp)->stop();
    show(*p.SpeedOverIndicator, false);
    co_await eng::Wait{1.0f};
    p.store->setInt(keys::kBoost, 0);
    showObjectOf(*p.SpeedWarp, false);
}

eng::Routine magnetTime(MagnetParts p) {
    showObjectOf(*p.TheMagnetTime, true);
    p.store->setInt(keys::kMagnet, 1);
    co_await eng::Wait{5.0f};
    *p.MagnetTTime = 5.0f;
    showObjectOf(*p.TheMagnetTime, false);
    p.store->setInt(keys::kMagnet, 0);
}

void magnetCountdown(const eng::SettingsStore& store, float& MagnetTTime, const eng::Ref<eng::Slider>& bar, float dt) {
    if (store.getInt(keys::kMagnet) != 1) return;
    MagnetTTime -= dt;
    if (bar) bar->value = MagnetTTime;
}

eng::Routine hideAfter(eng::ObjectRef object, float seconds) {
    co_await eng::Wait{seconds};
    show(object, false);
}

} // namespace game::rider
