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

/// The strip mesh along a centre line: two edge vertices per node, half of `width` to each
/// side of the tangent (level), uvs running 5 repeats per section along it, two triangles a
/// section; normals recomputed, named "MESH". `builder` keeps everything added (as a Line's
/// own builder does); at least two nodes.
eng::MeshPtr buildStripMesh(MeshBuilder& builder, const std::vector<eng::Vec3>& nodes,
                            const std::vector<eng::Vec3>& tangents, float width, std::vector<eng::Vec3>& vertices);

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

    [[nodiscard]] const std::vector<eng::Vec3>& CurveNodes() const { return curveNodes; }
    /// Builds the strip mesh from curveNodes and tangents and shows it (named "MESH").
    void BuildRoadMesh();

    void start() override;
    void onDebugDraw(eng::DebugDraw& draw) override;

private:
    [[nodiscard]] bool canBuild();
};

} // namespace game::roads
