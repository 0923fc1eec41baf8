#pragma once
// On each segment of an opponent's light trail: removes the segment once its opponent has
// been killed (its `hasColide` is set) or is gone, so a killed opponent's trail vanishes with
// it. The trail fills in `theplayer` when it creates the segment.
//
// Its start-up and per-frame step run from the scene's Trails slot (TrailSteps), after the
// frame's behaviours, not as a behaviour of its own: a full arena holds 900 of them. A
// segment made in a frame starts in that frame's pass; after that it is stepped once its
// owner has been killed or is gone (before then its step would do nothing).
//
// Segments are tagged "obstacle" (the rider crashes on them as on an opponent), never
// "Enemy": the chooser `the` counts "Enemy" objects, and a trail tagged so would stop it
// from ever bringing opponents back. A segment found tagged "Enemy" is retagged "obstacle"
// at start with one log line.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class EnemyAi;

class trailSuicide : public eng::Component {
public:
    eng::Ref<EnemyAi> theEnem; ///< the owner's EnemyAi, found at start
    eng::ObjectRef theplayer;  ///< the owner opponent, set by the trail

    /// Finds the owner's EnemyAi; fixes an "Enemy" tag.
    void start();
    /// Destroys the segment once the owner is killed or gone.
    void update();
    /// One pass of TrailSteps: the start-up the first time, then the per-frame step.
    void step();
    [[nodiscard]] bool started() const { return started_; }
    /// Started with an owner to follow.
    [[nodiscard]] bool follows() const { return hadOwner_; }

protected:
    void onAttached() override;

private:
    bool started_ = false;
    bool hadOwner_ = false; // a segment given no owner has nothing to follow and stays
};

} // namespace game
