/*
 * Owns the Detour mesh and query of a scene, plans routes on them and steps the registered agents.
 * A build throws away the old mesh, makes the new one from geometry and then sets up the query,
 * whose presence is what counts as ready. Planning snaps both ends to the mesh, writes a polygon
 * corridor into the shared path buffer and pulls it straight into corners. The corners must
 * therefore be taken before another path is planned.
 */
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavImpl.h"

namespace eng {

// Sums the straight legs: corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7. An empty route or a
// single corner gives 0.
float NavRoute::length() const {
    float sum = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

NavigationWorld::NavigationWorld() : impl_(std::make_unique<Impl>()) {
    // Every flag bit is accepted, so the only polygons this filter turns down are those with no
    // flag at all.
    impl_->filter.setIncludeFlags(0xffff);
    impl_->filter.setExcludeFlags(0);
}

NavigationWorld::~NavigationWorld() = default;

bool NavigationWorld::build(const NavGeometry& geometry, const NavBuildSettings& settings) {
    Impl& n = *impl_;
    // The query keeps a raw pointer to the mesh, so it has to go first.
    n.query.reset();
    n.mesh.reset();
    n.error.clear();
    n.polygons = 0;
    // Polygon references belong to the mesh that issued them and mean nothing in the next one.
    for (auto& a : n.agents) a->poly = 0; // every agent looks for the new mesh
    int size = 0;
    unsigned char* data = buildNavMeshData(geometry, settings, size, n.polygons, n.error);
    if (!data) return false;
    n.mesh.reset(dtAllocNavMesh());
    // With this flag a successful init hands the block to the mesh, which frees it with its tile.
    if (!n.mesh || dtStatusFailed(n.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data); // a mesh that failed to take the data does not own it
        n.mesh.reset();
        n.error = "the navigation mesh could not be set up";
        return false;
    }
    n.query.reset(dtAllocNavMeshQuery());
    // The second argument is the size of the search node pool, twice the longest path that can be
    // stored, since a search also visits polygons it does not use.
    if (!n.query || dtStatusFailed(n.query->init(n.mesh.get(), 2 * kMaxPathPolygons))) {
        n.query.reset();
        n.mesh.reset();
        n.error = "the path planner could not be set up";
        return false;
    }
    return true;
}

bool NavigationWorld::built() const { return impl_->ready(); }
const std::string& NavigationWorld::error() const { return impl_->error; }

bool NavigationWorld::nearestPoint(Vec3 p, float reach, Vec3& out) const {
    dtPolyRef ref = 0;
    return impl_->nearest(p, reach, ref, out);
}

// Returns an empty route when either end has no mesh near it. Though const, it writes the path
// buffer and the longest-path counter in Impl, so two calls must not run at the same time.
NavRoute NavigationWorld::route(Vec3 from, Vec3 to) const {
    NavRoute r;
    dtPolyRef startRef = 0;
    Vec3 start;
    if (!impl_->nearest(from, kSnapReach, startRef, start)) return r;
    Vec3 end;
    bool partial = false;
    const int n = impl_->findPolygons(startRef, start, to, end, partial);
    if (n == 0) return r;
    r.corners = impl_->cornersOf(start, end, n);
    // cornersOf leaves the start out, as agents already stand there; a route lists it.
    r.corners.insert(r.corners.begin(), start);
    r.complete = !partial;
    return r;
}

void NavigationWorld::step(float dt) {
    Impl& n = *impl_;
    if (!n.ready()) return;
    // Walks the agent list directly, so agents must not be added or removed while an advance is
    // running.
    for (auto& a : n.agents) {
        if (!a->agent->isActiveAndEnabled() || a->object->destroyPending()) continue;
        n.advance(*a, dt);
    }
}

NavStats NavigationWorld::stats() const { return {impl_->polygons, impl_->agents.size(), impl_->longestPath}; }

// Impl ------------------------------------------------------------------------------

bool NavigationWorld::Impl::nearest(Vec3 p, float reach, dtPolyRef& ref, Vec3& out) const {
    ref = 0;
    if (!ready() || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    // Half extents of the search box: a reach of 5 looks 5 m to each side and 10 m up and down.
    const float half[3] = {reach, 2.0f * reach, reach};
    float pt[3];
    // Detour reports success even when the box holds no polygon, so the reference has to be tested
    // as well.
    if (dtStatusFailed(query->findNearestPoly(&p.x, half, &filter, &ref, pt)) || ref == 0) return false;
    out = Vec3(pt[0], pt[1], pt[2]);
    return true;
}

int NavigationWorld::Impl::findPolygons(dtPolyRef startRef, Vec3 start, Vec3 target, Vec3& end, bool& partial) {
    dtPolyRef endRef = 0;
    Vec3 endPt;
    if (!nearest(target, kTargetReach, endRef, endPt)) return 0;
    int n = 0;
    const dtStatus st =
        query->findPath(startRef, endRef, &start.x, &endPt.x, &filter, pathBuffer.data(), &n, kMaxPathPolygons);
    if (dtStatusFailed(st) || n == 0) return 0;
    partial = pathBuffer[static_cast<std::size_t>(n - 1)] != endRef || dtStatusDetail(st, DT_PARTIAL_RESULT);
    end = endPt;
    // The search stopped short of the target's polygon. The end moves to the point of the last
    // reached polygon closest to the target, so that it lies inside the corridor.
    if (pathBuffer[static_cast<std::size_t>(n - 1)] != endRef) {
        float closest[3];
        if (dtStatusSucceed(
                query->closestPointOnPoly(pathBuffer[static_cast<std::size_t>(n - 1)], &endPt.x, closest, nullptr)))
            end = Vec3(closest[0], closest[1], closest[2]);
    }
    longestPath = std::max(longestPath, static_cast<std::size_t>(n));
    return n;
}

std::vector<Vec3> NavigationWorld::Impl::cornersOf(Vec3 start, Vec3 end, int polygonCount) const {
    // Room for the start, the end and one corner per polygon: a path of 3 polygons gets 5 slots,
    // or 15 floats.
    const int maxCorners = polygonCount + 2;
    std::vector<float> pts(static_cast<std::size_t>(maxCorners) * 3);
    int count = 0;
    std::vector<Vec3> out;
    if (dtStatusFailed(query->findStraightPath(&start.x, &end.x, pathBuffer.data(), polygonCount, pts.data(), nullptr,
                                               nullptr, &count, maxCorners)))
        return out;
    for (int i = 1; i < count; ++i) out.emplace_back(pts[3 * i], pts[3 * i + 1], pts[3 * i + 2]);
    if (out.empty() && !samePosition(start, end)) out.push_back(end);
    return out;
}

NavAgentState* NavigationWorld::Impl::add(NavAgent& agent) {
    auto s = std::make_unique<NavAgentState>();
    s->agent = &agent;
    s->object = &agent.object();
    agents.push_back(std::move(s));
    // The state lives on the heap, so this pointer stays good while the vector grows and until
    // remove is called with it.
    return agents.back().get();
}

void NavigationWorld::Impl::remove(NavAgentState* state) {
    // Keeps the order of the remaining agents; a null or unknown state removes nothing.
    std::erase_if(agents, [state](const std::unique_ptr<NavAgentState>& a) { return a.get() == state; });
}

} // namespace eng
