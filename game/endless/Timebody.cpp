/*
 * Keeps the history as a stack with a bounded depth: Record pushes the current pose on the front,
 * Rewind applies the front pose and pops it, and update runs one or the other each frame depending
 * on isRewinding. StartRewind and StopRewind switch that flag and the time scale together, and
 * Rewind itself calls StopRewind once the history has run out.
 */
#include "game/endless/Timebody.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/endless/MoveMentEndless.h"
#include "game/state/BikeTable.h"
#include "game/state/StoredKeys.h"

namespace game {

std::int32_t rewindsForBike(int select, std::int32_t unchanged) {
    const Bike* bike = bikeAt(select);
    return bike ? bike->rewindsPerRun : unchanged;
}

void Timebody::start() {
    pointsInTime.clear();
    // Passing the current TheTimes as the fallback leaves the count as it was when the stored
    // index names no bike.
    TheTimes = rewindsForBike(store().getInt(keys::kSelect), TheTimes);
}

void Timebody::update() {
    common::setText(rewindTimes, std::to_string(TheTimes));
    if (isRewinding) {
        Rewind();
        common::play(thwind);
    } else {
        common::stop(thwind);
        Record();
    }
    if (TheTimes <= 0 && isplayr) common::show(TheRecord, false);
}

void Timebody::Record() {
    // Samples kept: the history length in fixed physics steps (a bad step keeps none).
    const double steps = static_cast<double>(recordTime) / static_cast<double>(time().fixedDeltaTime);
    // With 5 seconds and a step of 0.02, steps is 250. A step of zero gives infinity or NaN, which
    // must not reach the integer cast.
    const std::size_t keep =
        std::isfinite(steps) && steps > 0.0 ? static_cast<std::size_t>(eng::roundHalfEven(steps)) : 0;
    // At most one old sample leaves for each new one, so a keep of 250 settles at 251 samples, the
    // current pose included.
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
    // p refers into the deque, so the pop has to follow both uses of it.
    pointsInTime.pop_front();
}

float Timebody::lowestZ() const {
    const std::uint64_t frame = time().frameCount;
    // lowestAtFrame_ starts at the largest 64-bit value, which no real frame count reaches, so the
    // first call does the scan.
    if (frame == lowestAtFrame_) return lowestZ_;
    float z = std::numeric_limits<float>::infinity();
    for (const PointInTime& p : pointsInTime) z = std::min(z, p.position.z);
    lowestZ_ = z;
    lowestAtFrame_ = frame;
    return z;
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
