#include "game/endless/Timebody.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/endless/MoveMentEndless.h"
#include "game/rider/RiderSteps.h"
#include "game/state/StoredKeys.h"

namespace game {

std::int32_t rewindsForBike(int select, std::int32_t unchanged) {
    if (select == 1 || select == 2) return 1;
    if (select == 3) return 2;
    if (select == 4 || select == 5) return 3;
    if (select == 6 || select == 7) return 4;
    if (select == 0) return 6;
    return unchanged;
}

void Timebody::start() {
    pointsInTime.clear();
    TheTimes = rewindsForBike(store().getInt(keys::kSelect), TheTimes);
}

void Timebody::update() {
    rider::setText(rewindTimes, std::to_string(TheTimes));
    if (isRewinding) {
        Rewind();
        rider::play(thwind);
    } else {
        rider::stop(thwind);
        Record();
    }
    if (TheTimes <= 0 && isplayr) rider::show(TheRecord, false);
}

void Timebody::Record() {
    // Samples kept: the history length in fixed physics steps (a bad step keeps none).
    const double steps = static_cast<double>(recordTime) / static_cast<double>(time().fixedDeltaTime);
    const std::size_t keep = std::isfinite(steps) && steps > 0.0 ? static_cast<std::size_t>(eng::roundHalfEven(steps)) : 0;
    if (pointsInTime.size() > keep) pointsInTime.pop_back();
    pointsInTime.emplace_front(transform().position(), transform().rotation());
}

void Timebody::Rewind() {
    if (pointsInTime.empty()) {
        StopRewind();
        return;
    }
    const PointInTime& p = pointsInTime.front();
    transform().setPosition(p.position);
    transform().setRotation(p.rotation);
    pointsInTime.pop_front();
}

void Timebody::StartRewind() {
    time().timeScale = 0.0f;
    isRewinding = true;
    if (isplayr) zeroRiderMotion();
}

void Timebody::StopRewind() {
    time().timeScale = 1.0f;
    isRewinding = false;
    if (!isplayr) return;
    --TheTimes;
    zeroRiderMotion();
}

void Timebody::zeroRiderMotion() {
    if (auto* r = object().get<MoveMentEndless>()) r->moveDirection = eng::Vec3(0.0f);
}

} // namespace game
