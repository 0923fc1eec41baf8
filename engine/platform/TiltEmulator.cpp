/*
 * Eases a sideways reading towards the pressed keys' target and derives a unit-length acceleration
 * from it.
 */
#include "engine/platform/TiltEmulator.h"

#include <algorithm>
#include <cmath>

namespace eng {

void TiltEmulator::update(bool left, bool right, float dt) {
    const float target = (right ? kTilt : 0.0f) - (left ? kTilt : 0.0f);
    if (dt <= 0.0f) return;
    // Exponential easing ends up the same however the time is split into frames.
    x_ += (target - x_) * (1.0f - std::exp(-dt / kEase));
    if (std::fabs(target - x_) < 1e-3f) x_ = target;
}

Vec3 TiltEmulator::acceleration() const { return {x_, 0.0f, -std::sqrt(std::max(0.0f, 1.0f - x_ * x_))}; }

} // namespace eng
