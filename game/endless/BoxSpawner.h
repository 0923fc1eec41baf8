#pragma once
// Releases a copy of the MovingBox template at its own position and rotation every
// ReleaseRate seconds of scene time, the first on its first frame. Nothing removes the
// boxes, so the scene keeps the count small (a long ReleaseRate, or few spawners).
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"

namespace game {

/// Releases moving boxes.
class BoxSpawner : public eng::Behaviour {
public:
    eng::Prefab MovingBox;    ///< the moving box template
    float Timestamp = 0.0f;   ///< scene time of the next release
    float ReleaseRate = 0.0f; ///< seconds between releases

    /// Releases a box when its time has come.
    void update() override;
};

} // namespace game
