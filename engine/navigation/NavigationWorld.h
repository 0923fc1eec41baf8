#pragma once
// The navigation of one scene: a walkable mesh built from the triangles its builder hands
// over (Recast), path planning on it and the agents that follow their paths (Detour, kept
// out of this header). The scene owns it as it owns its physics and steps it once a frame,
// after routines and animators and before the late steps, with scaled frame time.
//
// A scene without a built mesh has agents that stand still and accept no destination.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/navigation/NavGeometry.h"

namespace eng {

class NavAgent;

/// How the walkable mesh is cut from the geometry (metres and degrees).
struct NavBuildSettings {
    /// Horizontal cell of the voxel grid; smaller follows edges closer and builds slower.
    float cellSize = 0.5f;
    /// Vertical cell of the voxel grid.
    float cellHeight = 0.2f;
    /// Clearance agents need above the floor.
    float agentHeight = 2.0f;
    /// Distance kept from walls and edges (the widest agent's radius).
    float agentRadius = 0.5f;
    /// Highest ledge agents step onto.
    float maxClimb = 0.4f;
    /// Steepest walkable slope.
    float maxSlope = 45.0f;
};

/// A planned route: its corner points from start to end and whether the end is the target
/// asked for (false: the target was unreachable and the route ends as near as it gets).
struct NavRoute {
    std::vector<Vec3> corners;
    bool complete = false;
    [[nodiscard]] float length() const;
};

/// Counters for tests and benchmarks.
struct NavStats {
    std::size_t polygons = 0;
    std::size_t agents = 0;
    /// Polygons of the longest path planned so far.
    std::size_t longestPathPolygons = 0;
};

class NavigationWorld {
public:
    NavigationWorld();
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    /// Builds (or rebuilds) the walkable mesh. False, with one log line through `error`,
    /// when nothing walkable comes out; agents then stand still.
    [[nodiscard]] bool build(const NavGeometry& geometry, const NavBuildSettings& settings = {});
    [[nodiscard]] bool built() const;
    /// Why the last build failed (empty after a success).
    [[nodiscard]] const std::string& error() const;

    /// The walkable point nearest `p` within `reach` metres horizontally (and twice that
    /// vertically); false when there is none.
    bool nearestPoint(Vec3 p, float reach, Vec3& out) const;
    /// The route from `from` to `to` as an agent would walk it; empty when either end has
    /// no walkable point near it.
    [[nodiscard]] NavRoute route(Vec3 from, Vec3 to) const;

    /// Plans pending paths and moves every active agent by `dt` scaled seconds.
    void step(float dt);

    [[nodiscard]] NavStats stats() const;

    struct Impl;
    [[nodiscard]] Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
