#include "game/roads/RoadNetwork.h"

#include <algorithm>

#include "engine/core/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/roads/RoadNode.h"

namespace game::roads {

eng::GameObject* RoadNetwork::copyTemplate(eng::Vec3 position) {
    if (!RoadNodeType) {
        log().write("RoadNetwork: no road node template set; no node made");
        return nullptr;
    }
    return &scene().instantiate(RoadNodeType, position);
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
    nodes.insert(nodes.end(), nodeBuffer.begin(), nodeBuffer.end());
    ClearBuffer();
}

void RoadNetwork::RemoveNode(eng::GameObject& node) {
    std::erase_if(nodes, [&node](const eng::ObjectRef& n) { return n.get() == &node; });
    scene().destroy(node);
}

void RoadNetwork::ClearBuffer() { nodeBuffer.clear(); }

void RoadNetwork::DestroyBuffer() {
    for (const eng::ObjectRef& node : nodeBuffer)
        if (node) scene().destroy(*node);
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
