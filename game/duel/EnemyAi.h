#pragma once
// An arena opponent: wanders between waypoints on its navigation agent, faces where it is
// heading, picks a new waypoint when it arrives or stops making progress, and dies when the
// player's rider touches its trigger volume, paying the rider a kill.
//
// What the scene must provide on the opponent object (its template, for copies made by the
// chooser `the`): tag "Enemy"; an eng::NavAgent with updateRotation off (the opponent turns
// itself); a trigger volume; `points` (the waypoints) and optionally `theHolder`.
//
// Contact order: within one contact the object registered first with the physics world is
// told first. In an arena whose rider is built before its opponents, the rider's crash
// handler (DuelMov) runs before this kill handler; either way a kill counts at most once
// (`passed`) and counts nothing once the rider's `isdead` is set.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/navigation/NavAgent.h"

namespace game {

class DuelMov;

class EnemyAi : public eng::Behaviour {
public:
    // Fields, in the order the game's scene data knows them. ---------------------------
    std::vector<eng::ObjectRef> points; ///< the waypoints (their positions are used)
    eng::ObjectRef theHolder;           ///< detached from its parent at start, keeping its placement
    std::int32_t destPoint = 0;         ///< index of the current waypoint
    eng::Ref<eng::NavAgent> agent;      ///< the opponent's own agent, looked up every frame
    bool hasColide = false;             ///< killed; read by its trail segments
    eng::Ref<DuelMov> thePlay;          ///< the player's duel rider, found at start
    float timestamp = 5.0f;             ///< game time of the next stall test
    bool passed = false;                ///< this opponent's kill has been counted
    float prevdist = 0.0f;              ///< remaining distance at the last stall test

    /// Detaches `theHolder`, finds the rider, picks the first waypoint.
    void start() override;
    /// Faces the destination; a new waypoint on arrival; the stall test every 4 s.
    void update() override;
    /// A "Player" touch kills the opponent (counted once, nothing once the rider is out).
    void onTriggerEnter(eng::GameObject& other) override;

    /// Sends the agent to a random waypoint (the current one may come again); none: nothing.
    void GotoNextPoint();
    /// Turns the opponent at once to look along the flat direction to `destination`; keeps
    /// its rotation when that direction is zero (at the destination, or none set).
    void FaceTarget(eng::Vec3 destination);
    /// A new waypoint when the remaining distance is exactly what it was 4 s ago.
    void LookIfStalling();
};

} // namespace game
