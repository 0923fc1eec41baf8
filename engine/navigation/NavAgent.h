#pragma once
// An agent that walks its object over the scene's navigation mesh towards a destination.
// Setting a destination leaves the path pending until the scene's next navigation step
// plans it; the step then moves the agent along the path's corners at up to `speed`,
// changing velocity by at most `acceleration` per second and braking onto the end. The
// path's end is the target itself, or the nearest reachable point when the target cannot
// be reached. At time scale 0 agents plan but do not move.
//
// A new agent, and one whose object was placed by other code, snaps to the nearest walkable
// point within a few metres at the next step; with none in reach it stands still until
// warped onto the mesh.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

struct NavAgentState;

class NavAgent final : public Component {
public:
    // Fields (metres, seconds). Changes take effect at the next navigation step.
    /// Top speed along the path.
    float speed = 3.5f;
    /// Largest change of velocity per second.
    float acceleration = 8.0f;
    /// The agent's radius (the mesh keeps its own clearance; see NavBuildSettings).
    float radius = 0.5f;
    /// The agent stops this far short of the end of its path.
    float stoppingDistance = 0.0f;
    /// Turn the object to face where it is going, at up to `angularSpeed` degrees a second.
    bool updateRotation = true;
    float angularSpeed = 120.0f;

    ~NavAgent() override;

    /// Asks for a path to `target`. False (and nothing changes) when the scene has no
    /// navigation mesh, the agent stands off it, or no walkable point lies near `target`.
    bool setDestination(Vec3 target);
    /// The destination last asked for (the agent's own position before any).
    [[nodiscard]] Vec3 destination() const;
    /// A destination was set and its path has not been planned yet.
    [[nodiscard]] bool pathPending() const;
    /// The agent has a planned path it has not finished.
    [[nodiscard]] bool hasPath() const;
    /// The planned path ends short of the destination, which cannot be reached.
    [[nodiscard]] bool pathPartial() const;
    /// Distance left along the path (0 without a path; the last value while pending).
    [[nodiscard]] float remainingDistance() const;
    /// Current velocity, metres per second.
    [[nodiscard]] Vec3 velocity() const;
    /// The agent stands on the navigation mesh.
    [[nodiscard]] bool isOnNavMesh() const;
    /// Places the agent (and its object) at the walkable point nearest `position`, with no
    /// velocity; a destination it had is planned afresh from there. False when there is no
    /// walkable point within a few metres.
    bool warp(Vec3 position);
    /// Drops the path; the agent brakes to a stop where it is.
    void resetPath();

protected:
    void onAttached() override;
    void onDestroyed() override;

private:
    NavAgentState* state_ = nullptr;
};

} // namespace eng
