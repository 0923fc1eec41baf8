#pragma once
// Private to engine/navigation: the Detour side of a scene's navigation. Nothing outside
// this folder includes it, so Recast and Detour stay out of every public header.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationWorld.h"

namespace eng {

class GameObject;

/// Polygons a planned path may hold (a 2,000 m level strip takes about 270).
inline constexpr int kMaxPathPolygons = 4096;
/// How far (horizontally) an agent placed off the mesh looks for it.
inline constexpr float kSnapReach = 5.0f;
/// How far a destination may lie from the mesh.
inline constexpr float kTargetReach = 20.0f;

/// Runtime state of one agent, owned by the navigation world.
struct NavAgentState {
    NavAgent* agent = nullptr;
    GameObject* object = nullptr;

    dtPolyRef poly = 0;  ///< polygon under the agent; 0 while off the mesh
    Vec3 position{0.0f}; ///< on the mesh
    Vec3 written{0.0f};  ///< the object position the agent last set
    Vec3 velocity{0.0f};

    Vec3 destination{0.0f};
    bool hasDestination = false;
    bool pending = false;

    std::vector<Vec3> corners; ///< the planned path after its start, ending at its end
    std::vector<float> tail;   ///< distance from each corner to the end of the path
    std::size_t next = 0;      ///< the corner being walked to
    bool walking = false;      ///< a path is planned and not yet finished
    bool partial = false;
    float remaining = 0.0f;
    float blockedFor = 0.0f; ///< seconds the agent has been held back from its corner
};

struct NavigationWorld::Impl {
    struct MeshDeleter {
        void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    dtQueryFilter filter;
    std::string error;
    std::size_t polygons = 0;
    std::size_t longestPath = 0;
    /// In registration order, so a step is the same for the same scene.
    std::vector<std::unique_ptr<NavAgentState>> agents;
    std::vector<dtPolyRef> pathBuffer = std::vector<dtPolyRef>(kMaxPathPolygons);

    [[nodiscard]] bool ready() const { return query != nullptr; }
    /// The walkable polygon and point nearest `p` within `reach` metres horizontally.
    bool nearest(Vec3 p, float reach, dtPolyRef& ref, Vec3& out) const;
    /// The path polygons from (startRef, start) towards `target`; the end point reached.
    int findPolygons(dtPolyRef startRef, Vec3 start, Vec3 target, Vec3& end, bool& partial);
    /// The corner points of a polygon path, its start point dropped.
    std::vector<Vec3> cornersOf(Vec3 start, Vec3 end, int polygonCount) const;

    NavAgentState* add(NavAgent& agent);
    void remove(NavAgentState* state);

    // Agents (NavAgentMotion.cpp).
    /// Puts an agent off the mesh onto the nearest point within reach of its object.
    bool place(NavAgentState& s, Vec3 from);
    void plan(NavAgentState& s);
    void advance(NavAgentState& s, float dt);
    void updateRemaining(NavAgentState& s);
};

/// Builds navigation mesh data for Detour (owned by the caller, freed with dtFree);
/// null with `error` set when nothing walkable comes out.
unsigned char* buildNavMeshData(const NavGeometry& geometry, const NavBuildSettings& settings, int& size,
                                std::size_t& polygons, std::string& error);

} // namespace eng
