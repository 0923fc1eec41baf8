#pragma once
// A coin that registers itself with the rider at start and, while enabled (the rider's
// coin attraction enables it while the magnet is on) and the run is on with the magnet
// on, flies straight at the rider at MoveSpeed. The rider collects it by its tag "coin".
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

/// A coin the magnet can draw.
class CoinScript : public eng::Behaviour {
public:
    eng::ObjectRef ThePlayer; ///< the rider, found at start
    float MoveSpeed = 0.0f;   ///< units per second towards the rider

    /// Finds the rider and registers this coin with it.
    void start() override;
    /// Flies at the rider while "dead" is 0 and "magnet" is 1.
    void update() override;
};

} // namespace game
