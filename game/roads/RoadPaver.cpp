#include "game/roads/RoadPaver.h"

#include <algorithm>

#include "engine/components/Renderer.h"
#include "engine/components/Shapes.h"
#include "engine/core/Scene.h"
#include "game/roads/Line.h"
#include "game/roads/RoadNode.h"
#include "game/roads/RoadShape.h"

namespace game::roads {

namespace {
/// Strips step up by this much, road after road, in a cycle of kLayers (metres).
constexpr float kLayerStep = 0.004f;
constexpr int kLayers = 4;
/// The junction patch sits this far above the highest strip, metres.
constexpr float kPatchAbove = 0.01f;
constexpr float kPatchThickness = 0.02f;
} // namespace

void RoadPaver::start() {
    auto* network = object().get<RoadNetwork>();
    if (!network) return;
    network->SubscribeRoadModification([this](eng::GameObject*, const RoadModificationArgs& e) { pave(e); });
}

float RoadPaver::laidLength() const {
    float total = 0.0f;
    for (const LaidRoad& r : roads_) total += r.length;
    return total;
}

bool RoadPaver::paved(const eng::GameObject* a, const eng::GameObject* b) const {
    return std::any_of(roads_.begin(), roads_.end(), [a, b](const LaidRoad& r) {
        const auto* first = r.nodes.front().get();
        const auto* last = r.nodes.back().get();
        return r.nodes.size() == 2 && ((first == a && last == b) || (first == b && last == a));
    });
}

int RoadPaver::roadsAt(const eng::GameObject* node) const {
    int n = 0;
    for (const LaidRoad& r : roads_)
        n += std::any_of(r.nodes.begin(), r.nodes.end(), [node](const eng::ObjectRef& x) { return x.get() == node; });
    return n;
}

std::vector<eng::ObjectRef> RoadPaver::junctions() const {
    std::vector<eng::ObjectRef> out;
    for (const auto& [node, patch] : patches_)
        if (patch) out.emplace_back(const_cast<eng::GameObject*>(node));
    return out;
}

void RoadPaver::updateJunction(eng::GameObject& node) {
    const bool wanted = roadsAt(&node) >= 2;
    auto it = patches_.find(&node);
    const bool has = it != patches_.end() && it->second;
    if (wanted == has) return;
    if (!wanted) {
        scene().destroy(*it->second);
        patches_.erase(it);
        return;
    }
    static const eng::MeshPtr kPatch =
        std::make_shared<eng::Mesh>(eng::shapes::cylinder(1.0f, kPatchThickness, 20));
    eng::GameObject& patch = scene().create("Junction");
    patch.add<eng::MeshHolder>().mesh = kPatch;
    patch.add<eng::Renderer>().material = RoadMaterial;
    const float top = Lift + kLayerStep * (kLayers - 1) + kPatchAbove;
    patch.transform().setPosition(node.transform().position() + eng::Vec3(0.0f, top - 0.5f * kPatchThickness, 0.0f));
    patch.transform().setLocalScale(eng::Vec3(junctionRadius(), 1.0f, junctionRadius()));
    patches_[&node] = &patch;
}

void RoadPaver::pave(const RoadModificationArgs& e) {
    std::vector<eng::ObjectRef> nodes = e.through.empty() ? std::vector<eng::ObjectRef>{e.start, e.end} : e.through;
    if (nodes.size() < 2 || std::any_of(nodes.begin(), nodes.end(), [](const eng::ObjectRef& n) { return !n; }))
        return;
    for (std::size_t i = 1; i < nodes.size(); ++i)
        if (nodes[i] == nodes[i - 1]) return;
    if (nodes.size() == 2 && paved(nodes.front().get(), nodes.back().get())) return;

    const float lift = Lift + kLayerStep * static_cast<float>(static_cast<int>(roads_.size()) % kLayers);
    std::vector<eng::Vec3> at;
    for (const eng::ObjectRef& n : nodes) at.push_back(n->transform().position() + eng::Vec3(0.0f, lift, 0.0f));
    CentreLine line = centreLine(nodes.size() > 2 ? e.kind : RoadKind::Straight, at);
    if (line.points.size() < 2) return;

    // The strip is built once, as a Line builds its own, and then only drawn: no behaviour
    // per road, so a large network costs a frame nothing.
    eng::GameObject& strip = scene().create("Road");
    MeshBuilder builder;
    std::vector<eng::Vec3> edges;
    strip.add<eng::MeshHolder>().mesh = buildStripMesh(builder, line.points, line.tangents, RoadWidth, edges);
    strip.add<eng::Renderer>().material = RoadMaterial;
    const float length = lineLength(line.points);
    roads_.push_back({e.kind, std::move(nodes), &strip, std::move(line.points), length});
    strips_.emplace_back(&strip);
    ++revision_;
    for (const eng::ObjectRef& n : roads_.back().nodes) updateJunction(*n);
}

bool RoadPaver::UndoLastRoad() {
    if (roads_.empty()) return false;
    LaidRoad road = std::move(roads_.back());
    roads_.pop_back();
    strips_.pop_back();
    if (road.strip) scene().destroy(*road.strip);
    for (std::size_t i = 1; i < road.nodes.size(); ++i)
        if (road.nodes[i] && road.nodes[i - 1])
            if (auto* n = road.nodes[i]->get<RoadNode>()) n->RemoveConnection(*road.nodes[i - 1]);
    auto* network = object().get<RoadNetwork>();
    for (const eng::ObjectRef& n : road.nodes) {
        if (!n) continue;
        updateJunction(*n);
        if (roadsAt(n.get()) == 0 && network) network->RemoveNode(*n);
    }
    ++revision_;
    return true;
}

void RoadPaver::ClearRoads() {
    for (const LaidRoad& r : roads_)
        if (r.strip) scene().destroy(*r.strip);
    for (const auto& [node, patch] : patches_)
        if (patch) scene().destroy(*patch);
    roads_.clear();
    strips_.clear();
    patches_.clear();
    if (auto* network = object().get<RoadNetwork>()) {
        network->DestroyBuffer();
        const std::vector<eng::ObjectRef> all = network->nodes;
        for (const eng::ObjectRef& n : all)
            if (n) network->RemoveNode(*n);
    }
    ++revision_;
}

} // namespace game::roads
