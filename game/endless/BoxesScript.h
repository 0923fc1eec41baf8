#pragma once
// A box obstacle that lets the rider through while "boost" is 1: its box and mesh
// volumes (either may be missing) are triggers then, solid otherwise.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class BoxVolume;
class MeshVolume;
} // namespace eng

namespace game {

/// Pass-through box during a speed boost.
class BoxesScript : public eng::Behaviour {
public:
    eng::Ref<eng::BoxVolume> theCollider; ///< its box volume, if any
    eng::Ref<eng::MeshVolume> thecol;     ///< its mesh volume, if any

    /// Takes the volumes.
    void start() override;
    /// Trigger while "boost" is 1, solid otherwise.
    void update() override;
};

} // namespace game
