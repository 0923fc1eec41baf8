#pragma once
// Releases a copy of the MovingBox template at its own position and rotation every
// ReleaseRate seconds of scene time, the first on its first frame. Nothing removes the
// boxes, so the scene keeps the count small (a long ReleaseRate, or few spawners). A box
// keeps to its spawner's place (it turns about it), so once the track spawner hides the
// spawner's tile far behind the rider it hides the spawner's boxes with it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace game {

/// Releases moving boxes.
class BoxSpawner : public eng::Behaviour {
public:
    eng::Prefab MovingBox;                ///< the moving box template
    float Timestamp = 0.0f;               ///< scene time of the next release
    float ReleaseRate = 0.0f;             ///< seconds between releases
    std::vector<eng::ObjectRef> released; ///< the boxes released, oldest first

    /// Releases a box when its time has come.
    void update() override;
    /// Hides every box it released.
    void hideReleased();
};

} // namespace game
