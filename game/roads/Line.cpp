/*
 * Builds a flat road strip from three scene objects and draws its outline for debugging. At start
 * the inputs and the object's placement are checked, the curve is sampled into centre points and
 * tangents, and buildStripMesh turns these into edge vertices and triangles for the object's mesh
 * holder. The debug drawing reads the same curveNodes and vertices, so it shows the sampled curve
 * and not the mesh itself.
 */
#include "game/roads/Line.h"

#include <string>

#include "engine/components/Renderer.h"
#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "game/roads/BezierCurve.h"

namespace game::roads {

using eng::Vec3;

bool Line::canBuild() {
    const std::string who = "Line on " + object().name() + ": ";
    if (InputNodes.size() < 3 || !InputNodes[0] || !InputNodes[1] || !InputNodes[2] || LineResolution < 1) {
        log().write(who + "needs three input objects and a resolution of at least 1 (has " +
                    std::to_string(InputNodes.size()) + " inputs, resolution " + std::to_string(LineResolution) +
                    "); no road built");
        return false;
    }
    const eng::Transform& t = transform();
    const eng::Quat r = glm::normalize(t.rotation());
    // q and -q are the same turn, so w near 1 and near -1 both count. As w is the cosine of half
    // the angle, the 1e-6 margin lets through a turn of about 0.16 degrees.
    const bool unturned = std::abs(std::abs(r.w) - 1.0f) < 1e-6f;
    if (!eng::samePosition(t.position(), Vec3(0.0f)) || !unturned || !eng::samePosition(t.lossyScale(), Vec3(1.0f))) {
        log().write(who + "its object must sit at the origin, unturned, at scale 1 (the strip is built in world "
                          "space); no road built");
        return false;
    }
    return true;
}

void Line::start() {
    if (!canBuild()) return;
    const auto nodes = static_cast<std::size_t>(LineResolution) + 1;
    curveNodes.assign(nodes, Vec3(0.0f));
    tangents.assign(nodes, Vec3(0.0f));
    vertices.assign(2 * nodes, Vec3(0.0f));
    normals.assign(nodes, Vec3(0.0f));
    const Vec3 p0 = InputNodes[0]->transform().position();
    const Vec3 p1 = InputNodes[1]->transform().position();
    const Vec3 p2 = InputNodes[2]->transform().position();
    for (std::size_t i = 0; i < nodes; ++i) {
        const float t = i == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(LineResolution);
        curveNodes[i] = BezierCurve::Interpolate(p0, p1, p2, t);
        // Derivative of the quadratic curve; only its direction counts later. With inputs at x,z
        // (0,0), (0,5) and (5,5), t = 0.5 gives (5,5), the diagonal.
        tangents[i] = 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
    }
    BuildRoadMesh();
}

eng::MeshPtr buildStripMesh(MeshBuilder& builder, const std::vector<Vec3>& nodes, const std::vector<Vec3>& tangents,
                            float width, std::vector<Vec3>& vertices) {
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const auto sections = static_cast<std::int32_t>(nodes.size()) - 1;
    vertices.resize(2 * nodes.size());
    auto& uvs = builder.UVs();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The cross product with up is level, so the strip does not bank on a slope. A zero or
        // vertical tangent gives a zero side, and both edges fall on the node.
        const Vec3 side = eng::normalizedOrZero(glm::cross(up, tangents[i])) * width / 2.0f;
        vertices[2 * i] = nodes[i] + side;
        vertices[2 * i + 1] = nodes[i] - side;
        // v goes from 0 to 5 over the whole strip, whatever its length: with 10 sections each adds
        // 0.5.
        const float v = static_cast<float>(i) / static_cast<float>(sections) * 5.0f;
        uvs.emplace_back(1.0f, v);
        uvs.emplace_back(0.0f, v);
    }
    // Taken before the insertion: the builder may hold earlier geometry, and this strip's indices
    // must start after it.
    const auto base = static_cast<std::int32_t>(builder.Vertices().size());
    builder.Vertices().insert(builder.Vertices().end(), vertices.begin(), vertices.end());
    for (std::int32_t j = 0; j < sections; ++j) {
        const std::int32_t b = base + 2 * j;
        // With a tangent along +z the even vertices lie at +x, and this order makes both triangles
        // face up.
        builder.AddTriangle(b, b + 1, b + 2);
        builder.AddTriangle(b + 1, b + 3, b + 2);
    }
    eng::MeshPtr mesh = builder.CreateMesh();
    mesh->recalculateNormals();
    mesh->name = "MESH";
    return mesh;
}

void Line::BuildRoadMesh() {
    eng::MeshPtr mesh = buildStripMesh(*meshBuilder, curveNodes, tangents, CurveWidth, vertices);
    if (auto* holder = object().get<eng::MeshHolder>()) holder->mesh = mesh;
    if (auto* renderer = object().get<eng::Renderer>()) renderer->material = RoadMaterial;
}

void Line::onDebugDraw(eng::DebugDraw& draw) {
    for (std::size_t i = 0; i < curveNodes.size(); ++i) {
        const Vec3 node = curveNodes[i];
        if (i + 1 < curveNodes.size()) draw.line(node, curveNodes[i + 1], eng::Vec4(1.0f));
        draw.wireCube(node, Vec3(0.1f), eng::debug_colors::kGreen);
        if (2 * i + 1 >= vertices.size()) continue;
        for (const Vec3& edge : {vertices[2 * i], vertices[2 * i + 1]}) {
            draw.line(node, edge, eng::debug_colors::kRed);
            draw.wireSphere(edge, 0.1f, eng::debug_colors::kRed);
        }
    }
}

} // namespace game::roads
