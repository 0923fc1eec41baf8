#pragma once
// Spins its object's rigid body with a constant torque about the world x axis.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RigidBody.h"

namespace game {

class ball : public eng::Behaviour {
public:
    eng::Ref<eng::RigidBody> rbdy; ///< the object's own rigid body, found at start-up

    /// Torque per second of frame time, world axes.
    static constexpr float kTorquePerSecond = -800000.0f;
    /// The torque one frame of `frameSeconds` adds: (-800000 x frame time, 0, 0).
    static eng::Vec3 torqueFor(float frameSeconds) { return {kTorquePerSecond * frameSeconds, 0.0f, 0.0f}; }

    void start() override;
    /// Adds torqueFor(frame time) as a continuous force.
    void update() override;
};

} // namespace game
