/*
 * Turns road modifications into asphalt and keeps the record needed to take it back. The
 * subscription made in start leads to pave, which builds a strip, appends it to the shared mesh
 * and counts the road at each of its nodes. Those counts in roadsAt_ decide when a node becomes a
 * junction and when an undo may remove it. Undoing and clearing change the records first, then
 * redraw builds both meshes from what is left.
 */
#include "game/roads/RoadPaver.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/core/Scene.h"
#include "game/roads/Line.h"
#include "game/roads/MeshBuilder.h"
#include "game/roads/RoadNode.h"
#include "game/roads/RoadShape.h"

namespace game::roads {

namespace {
/// Strips step up by this much, road after road, in a cycle of kLayers (metres).
constexpr float kLayerStep = 0.004f;
// Roads sit 0, 4, 8 and 12 mm up in turn; the fifth is level with the first again.
constexpr int kLayers = 4;
/// The junction patch's underside sits this far above the highest strip, metres.
constexpr float kPatchAbove = 0.01f;
constexpr float kPatchThickness = 0.02f;

// Radius 1, so that patch can scale it to the junction's radius; the thickness is already final
// and is not scaled.
const eng::Mesh& patchShape() {
    static const eng::Mesh kPatch = eng::shapes::cylinder(1.0f, kPatchThickness, 20);
    return kPatch;
}
} // namespace

void RoadPaver::start() {
    makeObjects();
    auto* network = object().get<RoadNetwork>();
    if (!network) return;
    network->SubscribeRoadModification([this](eng::GameObject*, const RoadModificationArgs& e) { pave(e); });
}

void RoadPaver::makeObjects() {
    for (auto [ref, name] : {std::pair{&asphalt_, "Roads"}, std::pair{&patches_, "Junctions"}}) {
        if (*ref) continue;
        eng::GameObject& o = scene().create(name);
        o.add<eng::MeshHolder>().mesh = std::make_shared<eng::Mesh>();
        o.add<eng::Renderer>().material = RoadMaterial;
        *ref = &o;
    }
}

float RoadPaver::laidLength() const {
    float total = 0.0f;
    for (const LaidRoad& r : roads_) total += r.length;
    return total;
}

// Only two-node roads count, in either direction, so a longer curve between the same ends does not
// block a straight one.
bool RoadPaver::paved(const eng::GameObject* a, const eng::GameObject* b) const {
    return std::any_of(roads_.begin(), roads_.end(), [a, b](const LaidRoad& r) {
        const auto* first = r.nodes.front().get();
        const auto* last = r.nodes.back().get();
        return r.nodes.size() == 2 && ((first == a && last == b) || (first == b && last == a));
    });
}

// Searches from the newest road back and matches only a road's ends, not nodes it passes through.
// With a centre line from z = 0 to z = 10, the way is +z at the last node and -z at the first.
std::optional<eng::Vec3> RoadPaver::wayInto(const eng::GameObject* node) const {
    for (auto r = roads_.rbegin(); r != roads_.rend(); ++r) {
        const auto& c = r->centre;
        if (c.size() < 2) continue;
        eng::Vec3 way(0.0f);
        if (r->nodes.back().get() == node) way = c.back() - c[c.size() - 2];
        else if (r->nodes.front().get() == node) way = c.front() - c[1];
        else continue;
        way.y = 0.0f;
        if (glm::length(way) > 1e-5f) return glm::normalize(way);
    }
    return std::nullopt;
}

void RoadPaver::patch(const eng::GameObject& node) {
    // With Lift 0.1 the highest strip lies at 0.112, so the patch spans 0.122 to 0.142 above the
    // node.
    const float bottom = Lift + kLayerStep * (kLayers - 1) + kPatchAbove;
    const eng::Vec3 at = node.transform().position() + eng::Vec3(0.0f, bottom + 0.5f * kPatchThickness, 0.0f);
    const eng::Mat4 place =
        glm::scale(glm::translate(eng::Mat4(1.0f), at), eng::Vec3(junctionRadius(), 1.0f, junctionRadius()));
    if (auto* holder = patches_ ? patches_->get<eng::MeshHolder>() : nullptr) holder->mesh->append(patchShape(), place);
}

void RoadPaver::pave(const RoadModificationArgs& e) {
    std::vector<eng::ObjectRef> nodes = e.through.empty() ? std::vector<eng::ObjectRef>{e.start, e.end} : e.through;
    // Each refusal comes before any change, so a refused road leaves the meshes, counts and
    // revision alone. Only neighbouring repeats are refused below: a loop A, B, C, A passes.
    if (nodes.size() < 2 || std::any_of(nodes.begin(), nodes.end(), [](const eng::ObjectRef& n) { return !n; })) return;
    for (std::size_t i = 1; i < nodes.size(); ++i)
        if (nodes[i] == nodes[i - 1]) return;
    if (nodes.size() == 2 && paved(nodes.front().get(), nodes.back().get())) return;

    const float lift = Lift + kLayerStep * static_cast<float>(static_cast<int>(roads_.size()) % kLayers);
    std::vector<eng::Vec3> at;
    for (const eng::ObjectRef& n : nodes) at.push_back(n->transform().position() + eng::Vec3(0.0f, lift, 0.0f));
    // Both ways are looked up before the new road is recorded, or it could find itself. The far
    // one is reversed because the new road arrives there against the way the older road runs in.
    const std::optional<eng::Vec3> into = wayInto(nodes.back().get());
    CentreLine line = centreLine(nodes.size() > 2 ? e.kind : RoadKind::Straight, at, wayInto(nodes.front().get()),
                                 into ? std::optional<eng::Vec3>(-*into) : std::nullopt);
    if (line.points.size() < 2) return;

    makeObjects();
    MeshBuilder builder;
    std::vector<eng::Vec3> edges;
    eng::MeshPtr strip = buildStripMesh(builder, line.points, line.tangents, RoadWidth, edges);
    if (auto* holder = asphalt_->get<eng::MeshHolder>()) holder->mesh->append(*strip, eng::Mat4(1.0f));
    // Measured before the points are moved into the record; the loop below likewise reads the
    // nodes from roads_, since the local list has been moved away.
    const float length = lineLength(line.points);
    roads_.push_back({e.kind, std::move(nodes), std::move(strip), std::move(line.points), length});
    ++revision_;
    // Testing for exactly 2 patches a junction once, however many roads follow. A loop counts its
    // shared end twice, so it makes a junction there by itself.
    for (const eng::ObjectRef& n : roads_.back().nodes)
        if (++roadsAt_[n.get()] == 2) {
            junctions_.push_back(n);
            patch(*n);
        }
}

// A strip cannot be cut out of the joined mesh, so both are built afresh from the stored strips.
// The patch mesh must be replaced before the loop, because patch appends to it.
void RoadPaver::redraw() {
    makeObjects();
    auto roads = std::make_shared<eng::Mesh>();
    for (const LaidRoad& r : roads_) roads->append(*r.strip, eng::Mat4(1.0f));
    asphalt_->get<eng::MeshHolder>()->mesh = roads;
    patches_->get<eng::MeshHolder>()->mesh = std::make_shared<eng::Mesh>();
    for (const eng::ObjectRef& j : junctions_)
        if (j) patch(*j);
}

bool RoadPaver::UndoLastRoad() {
    if (roads_.empty()) return false;
    LaidRoad road = std::move(roads_.back());
    roads_.pop_back();
    // Joins are cut while the nodes still exist; the loop after this may destroy them.
    for (std::size_t i = 1; i < road.nodes.size(); ++i)
        if (road.nodes[i] && road.nodes[i - 1])
            if (auto* n = road.nodes[i]->get<RoadNode>()) n->RemoveConnection(*road.nodes[i - 1]);
    auto* network = object().get<RoadNetwork>();
    for (const eng::ObjectRef& n : road.nodes) {
        // A node shared by two roads drops from 2 to 1: it stops being a junction but stays in the
        // network. At 0 it is removed, its count erased first while the reference still leads to
        // it.
        const int left = --roadsAt_[n.get()];
        if (left < 2) std::erase_if(junctions_, [&n](const eng::ObjectRef& j) { return j == n; });
        if (left > 0) continue;
        roadsAt_.erase(n.get());
        if (n && network) network->RemoveNode(*n);
    }
    ++revision_;
    redraw();
    return true;
}

void RoadPaver::ClearRoads() {
    roads_.clear();
    roadsAt_.clear();
    junctions_.clear();
    if (auto* network = object().get<RoadNetwork>()) {
        network->DestroyBuffer();
        // Walks a copy, because RemoveNode erases from network->nodes.
        const std::vector<eng::ObjectRef> all = network->nodes;
        for (const eng::ObjectRef& n : all)
            if (n) network->RemoveNode(*n);
    }
    ++revision_;
    redraw();
}

} // namespace game::roads
