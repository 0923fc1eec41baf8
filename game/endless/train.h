#pragma once
// A train: runs along its own -z axis at a speed fixed at start from the rider's distance,
// and removes itself once 30 units behind the rider. The scene tags it "obstacle" and
// gives it a solid volume.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

/// A train coming towards the rider.
class train : public eng::Behaviour {
public:
    float speed = 0.0f;       ///< units per second, chosen at start
    eng::ObjectRef ThePlayer; ///< the rider, found at start

    /// Finds the rider; speed from the band of its z.
    void start() override;
    /// Moves, then removes itself once 30 units behind the rider.
    void update() override;
};

} // namespace game
