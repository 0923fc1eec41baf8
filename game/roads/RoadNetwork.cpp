/*
 * Creates, finds and destroys the nodes of the road graph and tells subscribers when roads change.
 * Every node made here passes through copyTemplate, which files it in a grid by position before
 * its caller puts it in the committed or the buffered list, so NodesNear sees both kinds.
 * RemoveNode and DestroyBuffer take a node out of the grid before the scene destroys it. Segments
 * is derived separately and is only as fresh as the last RebuildRoadData call.
 */
#include "game/roads/RoadNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/roads/RoadNode.h"

namespace game::roads {

namespace {
/// Side of a cell of the node grid, metres.
constexpr float kCell = 2.0f;
} // namespace

// Packs both cell indices into one key, x in the upper 32 bits and z in the lower. floor keeps the
// cells even below zero: z = -1 falls in cell -1, not 0. The mask cuts that -1 to 0xffffffff, so
// its sign bits do not disturb the x half. NodesNear builds the same key by hand, so the two must
// change together.
std::int64_t RoadNetwork::cellOf(float x, float z) {
    const auto cx = static_cast<std::int64_t>(std::floor(x / kCell));
    const auto cz = static_cast<std::int64_t>(std::floor(z / kCell));
    return (cx << 32) ^ (cz & 0xffffffff);
}

eng::GameObject* RoadNetwork::copyTemplate(eng::Vec3 position) {
    if (!RoadNodeType) {
        log().write("RoadNetwork: no road node template set; no node made");
        return nullptr;
    }
    eng::GameObject& node = scene().instantiate(RoadNodeType, position);
    // The cell comes from the position the node really has, which is what forget reads later; a
    // node moved in between would be looked for in the wrong cell.
    const eng::Vec3 at = node.transform().position();
    grid_[cellOf(at.x, at.z)].emplace_back(&node);
    return &node;
}

void RoadNetwork::forget(const eng::GameObject& node) {
    const eng::Vec3 at = node.transform().position();
    const auto it = grid_.find(cellOf(at.x, at.z));
    if (it == grid_.end()) return;
    std::erase_if(it->second, [&node](const eng::ObjectRef& n) { return !n || n.get() == &node; });
    if (it->second.empty()) grid_.erase(it);
}

// Visits the cells touched by the square round `p`, then tests each node's level distance, height
// ignored. For p.x = 3 and radius 1.5, the x range 1.5 to 4.5 gives cells 0 to 2.
std::vector<eng::GameObject*> RoadNetwork::NodesNear(eng::Vec3 p, float radius) const {
    std::vector<eng::GameObject*> out;
    const auto lo = [](float v) { return static_cast<std::int64_t>(std::floor(v / kCell)); };
    for (std::int64_t cx = lo(p.x - radius); cx <= lo(p.x + radius); ++cx)
        for (std::int64_t cz = lo(p.z - radius); cz <= lo(p.z + radius); ++cz) {
            const auto it = grid_.find((cx << 32) ^ (cz & 0xffffffff));
            if (it == grid_.end()) continue;
            for (const eng::ObjectRef& n : it->second) {
                if (!n) continue;
                const eng::Vec3 at = n->transform().position();
                if (glm::length(eng::Vec2(at.x - p.x, at.z - p.z)) <= radius) out.push_back(n.get());
            }
        }
    return out;
}

eng::GameObject* RoadNetwork::CreateNode(eng::Vec3 position) {
    eng::GameObject* node = copyTemplate(position);
    if (node) nodes.emplace_back(node);
    return node;
}

eng::GameObject* RoadNetwork::CreateNode(eng::Vec3 position, eng::GameObject& connection) {
    eng::GameObject* node = CreateNode(position);
    if (RoadNode* road = node ? node->get<RoadNode>() : nullptr) road->AddConnection(connection, false);
    return node;
}

eng::GameObject* RoadNetwork::CreateBufferedNode(eng::Vec3 position) {
    eng::GameObject* node = copyTemplate(position);
    if (node) nodeBuffer.emplace_back(node);
    return node;
}

void RoadNetwork::ApplyBuffer() {
    // The nodes were filed in the grid when they were made, so only the lists change.
    nodes.insert(nodes.end(), nodeBuffer.begin(), nodeBuffer.end());
    ClearBuffer();
}

void RoadNetwork::RemoveNode(eng::GameObject& node) {
    std::erase_if(nodes, [&node](const eng::ObjectRef& n) { return n.get() == &node; });
    forget(node);
    scene().destroy(node);
}

// Nodes let go this way stay in the grid, so NodesNear goes on finding them.
void RoadNetwork::ClearBuffer() { nodeBuffer.clear(); }

void RoadNetwork::DestroyBuffer() {
    for (const eng::ObjectRef& node : nodeBuffer)
        if (node) {
            forget(*node);
            scene().destroy(*node);
        }
    ClearBuffer();
}

void RoadNetwork::RebuildRoadData() {
    Segments.clear();
    for (const eng::ObjectRef& n : nodes) {
        const RoadNode* road = n ? n->get<RoadNode>() : nullptr;
        if (!road) continue;
        for (const eng::ObjectRef& c : road->Connections) {
            if (!c) continue; // a destroyed node has no road
            RoadGraphEdge edge(n, c);
            // A two-way join turns up twice, once from each end; the second is dropped here, which
            // relies on Equals matching the pair either way round.
            const bool known = std::any_of(Segments.begin(), Segments.end(),
                                           [&edge](const RoadGraphEdge& s) { return s.Equals(edge); });
            if (known) continue;
            Segments.push_back(std::move(edge));
            log().debug("Segment added");
        }
    }
}

bool RoadNetwork::IsValidConnection(const eng::GameObject* start, const eng::GameObject* end) {
    if (start == end) return false;
    const RoadNode* road = start ? start->get<RoadNode>() : nullptr;
    return !(road && end && road->leadsTo(*end));
}

int RoadNetwork::SubscribeRoadModification(RoadModificationHandler handler) {
    listeners_.push_back({nextListener_, std::move(handler)});
    return nextListener_++;
}

void RoadNetwork::UnsubscribeRoadModification(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

// Handlers run from a copy of the list: one unsubscribed by an earlier handler is still called
// this time, and one added meanwhile waits for the next.
void RoadNetwork::RaiseRoadModification(eng::GameObject* sender, const RoadModificationArgs& e) {
    const std::vector<Listener> listeners = listeners_; // a handler may unsubscribe
    for (const Listener& l : listeners) l.handler(sender, e);
}

void RoadNetwork::onDebugDraw(eng::DebugDraw& draw) {
    if (!DisplayWireframe) return;
    for (const eng::ObjectRef& n : nodes) {
        if (!n) break;
        const eng::Vec3 at = n->transform().position();
        draw.solidCube(at, eng::Vec3(0.5f), eng::debug_colors::kGreen);
        // Joins float over the asphalt that paves them, so that they stay in sight.
        const eng::Vec3 over(0.0f, kJoinLift, 0.0f);
        if (const RoadNode* road = n->get<RoadNode>())
            for (const eng::ObjectRef& c : road->Connections)
                if (c) draw.line(at + over, c->transform().position() + over, eng::debug_colors::kGray);
    }
}

} // namespace game::roads
