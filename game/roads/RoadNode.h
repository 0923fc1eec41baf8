#pragma once
// A node of the road graph, on each node object: the nodes it leads to. It has no step of
// its own in the frame, so it is a plain component: the scene walks every behaviour several
// times a frame, and a network of thousands of nodes would cost every frame for nothing.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game::roads {

class RoadNode : public eng::Component {
public:
    /// The nodes this node leads to, in the order added. An entry whose node was destroyed
    /// reads empty; readers skip it.
    std::vector<eng::ObjectRef> Connections;
    std::vector<int> RoadType;
    eng::Vec3 Direction{0.0f};

    [[nodiscard]] eng::Vec3 Normal() const { return normal_; }
    void Normal(eng::Vec3 n) { normal_ = n; }
    /// The node object's world position.
    [[nodiscard]] eng::Vec3 Position() const;

    /// Adds `node` to Connections and, unless `oneWay`, this node to `node`'s (that second
    /// append does not test for duplicates). Throws std::invalid_argument ("Duplicate node
    /// connection added") when Connections already holds `node`; nothing changes then.
    void AddConnection(eng::GameObject& node, bool oneWay);
    /// Takes `node` out of Connections and this node out of `node`'s (an undone road).
    void RemoveConnection(eng::GameObject& node);
    /// True when Connections holds `node` (by identity).
    [[nodiscard]] bool leadsTo(const eng::GameObject& node) const;

private:
    eng::Vec3 normal_{0.0f};
};

} // namespace game::roads
