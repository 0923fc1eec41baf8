// Recast: voxelise the handed-over triangles, keep the walkable floor an agent fits on,
// cut it into convex polygons and pack them for Detour.
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <memory>
#include <type_traits>

#include "engine/navigation/NavImpl.h"

namespace eng {

namespace {

// Lets unique_ptr free Recast objects with their own free functions, so each early return in the
// build releases what was made so far.
template <class T, void (*Free)(T*)>
struct RcDeleter {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RcDeleter<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, RcDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, RcDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RcDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailMesh = std::unique_ptr<rcPolyMeshDetail, RcDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// Set on walkable polygons. The query filter only passes polygons that share a flag with its
// include mask, so a polygon with flags 0 is never found or crossed.
constexpr unsigned short kWalkFlag = 1;

/// Older Recast (the web build's copy) reports nothing from rasterising; newer ones
/// say whether the spans fitted.
template <class... Args>
bool rasterizeTriangles(Args&&... args) {
    // The return type is tested at compile time and only the matching branch is instantiated, so
    // one call site fits both signatures.
    if constexpr (std::is_void_v<decltype(rcRasterizeTriangles(args...))>) {
        rcRasterizeTriangles(args...);
        return true;
    } else {
        return rcRasterizeTriangles(args...);
    }
}

// Turns metres into voxel counts. Height and radius round up so clearance is never too small, and
// climb rounds down so no higher ledge is accepted. With the default settings, 2.0 / 0.2 gives 10
// cells of height, 0.4 / 0.2 gives 2 of climb and 0.5 / 0.5 gives 1 of radius. Needs at least one
// vertex, since the bounds are read from the first one on.
rcConfig configFor(const NavGeometry& g, const NavBuildSettings& s) {
    rcConfig c{};
    // The lower limits keep the divisions below away from zero and bound how fine the grid can
    // get.
    c.cs = std::max(s.cellSize, 0.05f);
    c.ch = std::max(s.cellHeight, 0.02f);
    c.walkableSlopeAngle = s.maxSlope;
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    // Region areas are counted in cells, so their size in square metres changes with the cell
    // size: 64 cells of 0.5 m cover 16 square metres.
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = 6;
    c.detailSampleDist = c.cs * 6.0f;
    c.detailSampleMaxError = c.ch;
    rcCalcBounds(&g.vertices[0].x, static_cast<int>(g.vertices.size()), c.bmin, c.bmax);
    rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
    return c;
}

/// The solid voxels of every triangle, walkable where floors face up.
Heightfield rasterize(rcContext& ctx, const NavGeometry& g, const rcConfig& c) {
    Heightfield hf(rcAllocHeightfield());
    if (!hf || !rcCreateHeightfield(&ctx, *hf, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return nullptr;
    const int nv = static_cast<int>(g.vertices.size());
    const int nt = static_cast<int>(g.triangleCount());
    // Recast takes signed indices, hence the copy. Every index was checked against the vertex
    // count before this runs.
    std::vector<int> tris(g.indices.begin(), g.indices.end());
    std::vector<unsigned char> areas(g.triangleCount(), RC_NULL_AREA);
    // Only raises the area of triangles whose normal is within the slope limit, so winding
    // matters: a floor wound the other way faces down and stays unwalkable.
    rcMarkWalkableTriangles(&ctx, c.walkableSlopeAngle, &g.vertices[0].x, nv, tris.data(), nt, areas.data());
    // Must follow the slope marking, which looks at the normal alone and would leave the flat top
    // of an obstacle walkable.
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (g.surfaces[i] == NavSurface::Obstacle) areas[i] = RC_NULL_AREA;
    if (!rasterizeTriangles(&ctx, &g.vertices[0].x, nv, tris.data(), areas.data(), nt, *hf, c.walkableClimb))
        return nullptr;
    // This pass can make spans walkable again when they lie within climb height of the floor
    // below. It runs first so that the ledge and headroom passes, which only take walkability
    // away, also judge those spans.
    rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *hf);
    rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *hf);
    rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *hf);
    return hf;
}

/// The open floor, kept an agent's radius from walls, split into regions.
Compact regions(rcContext& ctx, rcHeightfield& hf, const rcConfig& c) {
    Compact chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, hf, *chf)) return nullptr;
    // Erosion comes before the distance field and the regions, because both are computed from the
    // area that is left. Afterwards a point agent on the mesh keeps its radius from walls.
    if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *chf)) return nullptr;
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, c.minRegionArea, c.mergeRegionArea)) return nullptr;
    return chf;
}

// Only fills in pointers to the Recast meshes; Detour copies what it needs into one new block, so
// both meshes may be freed afterwards. Agent sizes go in as metres here, while the bounds and cell
// sizes tell Detour how to turn the voxel vertices back into world positions.
unsigned char* pack(const rcPolyMesh& pm, const rcPolyMeshDetail& dm, const rcConfig& c, const NavBuildSettings& s,
                    int& size) {
    dtNavMeshCreateParams p{};
    p.verts = pm.verts;
    p.vertCount = pm.nverts;
    p.polys = pm.polys;
    p.polyAreas = pm.areas;
    p.polyFlags = pm.flags;
    p.polyCount = pm.npolys;
    p.nvp = pm.nvp;
    p.detailMeshes = dm.meshes;
    p.detailVerts = dm.verts;
    p.detailVertsCount = dm.nverts;
    p.detailTris = dm.tris;
    p.detailTriCount = dm.ntris;
    p.walkableHeight = s.agentHeight;
    p.walkableRadius = s.agentRadius;
    p.walkableClimb = s.maxClimb;
    rcVcopy(p.bmin, pm.bmin);
    rcVcopy(p.bmax, pm.bmax);
    p.cs = c.cs;
    p.ch = c.ch;
    p.buildBvTree = true;
    unsigned char* data = nullptr;
    if (!dtCreateNavMeshData(&p, &data, &size)) return nullptr;
    return data;
}

} // namespace

unsigned char* buildNavMeshData(const NavGeometry& g, const NavBuildSettings& s, int& size, std::size_t& polygons,
                                std::string& error) {
    // These checks guard the unchecked reads that follow. At least one triangle with indices in
    // range also means there is at least one vertex, which configFor and rasterize depend on.
    if (g.triangleCount() == 0 || g.indices.size() != g.triangleCount() * 3) {
        error = "no triangles to walk on";
        return nullptr;
    }
    for (std::uint32_t i : g.indices)
        if (i >= g.vertices.size()) {
            error = "a triangle index is out of range";
            return nullptr;
        }
    // One infinite or NaN coordinate would spoil the bounds and with them the grid size.
    for (const Vec3& v : g.vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) {
            error = "a vertex is not a finite position";
            return nullptr;
        }
    rcContext ctx(false);
    const rcConfig c = configFor(g, s);
    Heightfield hf = rasterize(ctx, g, c);
    Compact chf = hf ? regions(ctx, *hf, c) : nullptr;
    // The compact field holds its own copy of the open space, so the voxel columns are freed
    // before the next stages allocate.
    hf.reset();
    // Each allocation depends on the one before it, so a failure anywhere above leaves dm null and
    // the single test below catches it before chf, cs or pm is dereferenced.
    Contours cs(chf ? rcAllocContourSet() : nullptr);
    PolyMesh pm(cs ? rcAllocPolyMesh() : nullptr);
    DetailMesh dm(pm ? rcAllocPolyMeshDetail() : nullptr);
    if (!dm || !rcBuildContours(&ctx, *chf, c.maxSimplificationError, c.maxEdgeLen, *cs) ||
        !rcBuildPolyMesh(&ctx, *cs, c.maxVertsPerPoly, *pm) ||
        !rcBuildPolyMeshDetail(&ctx, *pm, *chf, c.detailSampleDist, c.detailSampleMaxError, *dm)) {
        error = "the walkable area could not be cut into polygons";
        return nullptr;
    }
    if (pm->npolys == 0) {
        error = "nothing walkable in the geometry";
        return nullptr;
    }
    // Recast leaves the flags to the caller; they must be set before packing, which copies them.
    for (int i = 0; i < pm->npolys; ++i) pm->flags[i] = pm->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
    polygons = static_cast<std::size_t>(pm->npolys);
    unsigned char* data = pack(*pm, *dm, c, s, size);
    if (!data) error = "the navigation mesh is too large to pack";
    return data;
}

} // namespace eng
