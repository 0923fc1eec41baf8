#pragma once
// On each segment of an opponent's light trail: removes the segment once its opponent has
// been killed (its `hasColide` is set) or is gone, so a killed opponent's trail vanishes with
// it. The trail fills in `theplayer` when it creates the segment.
//
// Segments are tagged "obstacle" (the rider crashes on them as on an opponent), never
// "Enemy": the chooser `the` counts "Enemy" objects, and a trail tagged so would stop it
// from ever bringing opponents back. A segment found tagged "Enemy" is retagged "obstacle"
// at start with one log line.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyAi;

class trailSuicide : public eng::Behaviour {
public:
    eng::Ref<EnemyAi> theEnem;  ///< the owner's EnemyAi, found at start
    eng::ObjectRef theplayer;   ///< the owner opponent, set by the trail

    /// Finds the owner's EnemyAi; fixes an "Enemy" tag.
    void start() override;
    /// Destroys the segment once the owner is killed or gone.
    void update() override;

private:
    bool hadOwner_ = false; // a segment given no owner has nothing to follow and stays
};

} // namespace game
