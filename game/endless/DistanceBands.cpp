/*
 * Turns the rider's z into hazard settings: bandOf reduces it to an index, and each public
 * function reads its own four-entry table there.
 */
#include "game/endless/DistanceBands.h"

namespace game {

namespace {
/// 0 below 1000, 1 below 2000, 2 below 4000, else 3.
int bandOf(float z) {
    // The limits are exclusive: at exactly 1000 the train speed is already 30.
    if (z < 1000.0f) return 0;
    if (z < 2000.0f) return 1;
    if (z < 4000.0f) return 2;
    return 3;
}
} // namespace

float trainSpeedAt(float z) {
    constexpr float speeds[] = {20.0f, 30.0f, 40.0f, 60.0f};
    return speeds[bandOf(z)];
}

ReleaseInterval trainReleaseAt(float z) {
    constexpr ReleaseInterval intervals[] = {{2.0f, 4.0f}, {2.0f, 3.0f}, {2.0f, 2.1f}, {1.0f, 2.0f}};
    return intervals[bandOf(z)];
}

float chaserSpeedAt(float z) {
    constexpr float speeds[] = {45.0f, 50.0f, 55.0f, 60.0f};
    return speeds[bandOf(z)];
}

} // namespace game
