#pragma once
// The chaser: every frame it finds the rider (tag "Player"), moves straight at it by
// movespeed x frame time, then takes the speed of the rider's distance band for the next
// frame. It outruns a cruising rider and falls behind one in a wheelie boost. The scene
// tags it "Enemy" and gives it a solid volume.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

/// Chases the rider.
class EnemyMove : public eng::Behaviour {
public:
    eng::ObjectRef ThePlayer; ///< the rider, found every frame
    float movespeed = 0.0f;   ///< units per second

    /// Moves at the rider, then updates movespeed.
    void update() override;
};

} // namespace game
