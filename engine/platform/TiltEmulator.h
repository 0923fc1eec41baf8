#pragma once
// A virtual phone tilted by the steering keys, so tilt steering is playable on a desktop:
// holding left or right eases the sideways reading towards -/+0.6 g, letting go eases it
// back to 0. Both held cancel out.
#include "engine/core/Math.h"

namespace eng {

class TiltEmulator {
public:
    /// Sideways reading while a steering key is held, in g.
    static constexpr float kTilt = 0.6f;
    /// Time constant of the easing, in seconds (about 95 % of the way after 3x this).
    static constexpr float kEase = 0.12f;

    /// Advances by `dt` real seconds with the steering keys as given.
    void update(bool left, bool right, float dt);
    /// The sideways reading in g (what the riders steer with).
    [[nodiscard]] float x() const { return x_; }
    /// A full acceleration reading of a phone lying face up tilted sideways by x(): length 1 g.
    [[nodiscard]] Vec3 acceleration() const;
    void reset() { x_ = 0.0f; }

private:
    float x_ = 0.0f;
};

} // namespace eng
