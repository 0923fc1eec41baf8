#pragma once
// The train spawner: while the run is on it rides 200 units (plus its start offset) ahead
// of the rider and releases a copy of TheTrain at its position and rotation every
// releaseRate seconds (re-drawn every frame from the rider's distance band). After a
// crash it leaves its parent, stays where it is and goes on releasing trains.
// The scene sets TheTrain and places the spawner: its start position is the offset (x is
// the lane, z is added to the 200 ahead) and its rotation sets the trains' heading.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace game {

class MoveMentEndless;

/// Releases trains ahead of the rider.
class Spawner : public eng::Behaviour {
public:
    eng::ObjectRef ThePlayer;       ///< the rider, found at start
    eng::Prefab TheTrain;           ///< the train template
    eng::Ref<MoveMentEndless> stat; ///< the rider's behaviour, found at start
    float Timestamp = 0.0f;         ///< scene time of the next release
    float releaseRate = 0.0f;       ///< seconds between releases, re-drawn every frame
    eng::Vec3 offset{0.0f};         ///< the spawner's world position at start

    /// Offset, first release 1..8 whole seconds in, the rider.
    void start() override;
    /// Release rate, placement ahead of the rider (or left behind after a crash), release.
    void update() override;
};

} // namespace game
