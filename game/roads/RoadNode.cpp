/*
 * Keeps the joins between road nodes, adding or cutting both ends of a two-way join in one call.
 */
#include "game/roads/RoadNode.h"

#include <stdexcept>

namespace game::roads {

eng::Vec3 RoadNode::Position() const { return transform().position(); }

bool RoadNode::leadsTo(const eng::GameObject& node) const {
    for (const eng::ObjectRef& c : Connections)
        if (c.get() == &node) return true;
    return false;
}

void RoadNode::RemoveConnection(eng::GameObject& node) {
    // Every match goes, so a duplicate left by AddConnection's second append goes too, and a join
    // that is absent is no error.
    std::erase_if(Connections, [&node](const eng::ObjectRef& c) { return c.get() == &node; });
    if (auto* other = node.get<RoadNode>())
        std::erase_if(other->Connections, [this](const eng::ObjectRef& c) { return c.get() == &object(); });
}

void RoadNode::AddConnection(eng::GameObject& node, bool oneWay) {
    if (leadsTo(node)) throw std::invalid_argument("Duplicate node connection added");
    Connections.emplace_back(&node);
    if (oneWay) return;
    if (auto* other = node.get<RoadNode>()) other->Connections.emplace_back(&object());
}

} // namespace game::roads
