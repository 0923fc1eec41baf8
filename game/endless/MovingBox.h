#pragma once
// A box that slides along a fixed direction of its own axes and lets the rider through
// while "boost" is 1. The scene sets speed and TheDirection and gives it a box volume.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxVolume;
} // namespace eng

namespace game {

/// A sliding box.
class MovingBox : public eng::Behaviour {
public:
    float speed = 0.0f;                   ///< units per second along TheDirection
    eng::Vec3 TheDirection{0.0f};         ///< direction in the box's own axes
    eng::Ref<eng::BoxVolume> theCollider; ///< its box volume, found at start

    /// Takes the box volume.
    void start() override;
    /// Slides; trigger while "boost" is 1, solid otherwise.
    void update() override;
};

} // namespace game
