#pragma once
// A curved piece of road through three scene objects: a quadratic Bezier centre line from
// input 0 to input 2 with input 1 as control point, offset half the width to each side
// into a flat textured strip. Built once, before the object's first frame; moving the
// inputs later changes nothing.
//
// The strip's vertices are world positions written unchanged into this object's mesh, so
// the object must sit at the origin unturned at scale 1 (otherwise one log line and no
// strip). Fewer than three inputs, a missing input or a resolution under 1 build nothing
// either (one log line).
#include <memory>
#include <vector>

#include "engine/components/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/roads/MeshBuilder.h"

namespace game::roads {

class Line : public eng::Behaviour {
public:
    /// Entries 0, 1 and 2: start, control and end point; further entries are ignored.
    std::vector<eng::ObjectRef> InputNodes;
    /// Strip sections; the centre line has LineResolution + 1 nodes.
    int LineResolution = 10;
    /// Full road width, metres.
    float CurveWidth = 1.0f;
    eng::MaterialPtr RoadMaterial;
    std::vector<eng::Vec3> curveNodes;
    std::vector<eng::Vec3> tangents;
    /// Two edge points per node: + side at even, - side at odd indices.
    std::vector<eng::Vec3> vertices;
    std::vector<eng::Vec3> normals;
    std::unique_ptr<MeshBuilder> meshBuilder = std::make_unique<MeshBuilder>();
    /// Debug-draw the centre line, its nodes and the strip's edges (off for paved roads,
    /// whose asphalt shows them).
    bool DrawDebug = true;

    [[nodiscard]] const std::vector<eng::Vec3>& CurveNodes() const { return curveNodes; }
    /// Builds the strip mesh from curveNodes and tangents and shows it (named "MESH").
    void BuildRoadMesh();
    /// Builds the strip along a centre line sampled elsewhere (a road through many nodes):
    /// `nodes` and `tangents` of the same length, at least two. The inputs are not read then,
    /// and the start-up step builds nothing more.
    void BuildAlong(std::vector<eng::Vec3> nodes, std::vector<eng::Vec3> tangents);

    void start() override;
    void onDebugDraw(eng::DebugDraw& draw) override;

private:
    [[nodiscard]] bool canBuild();
    bool built_ = false;
};

} // namespace game::roads
