#pragma once
// Follow camera: in the late step, after everything has moved, puts its object at the
// target's world position plus a fixed world-axis offset. No smoothing, no turning.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class TheCam : public eng::Behaviour {
public:
    eng::Vec3 offset{0.0f, 1.0f, -4.0f}; ///< world-space offset from the target
    eng::ObjectRef Target;               ///< the object followed; unset leaves the camera still

    void lateUpdate() override;
};

} // namespace game
