#pragma once
// The road graph, on the object named "RoadNetwork": node objects copied from a template,
// committed nodes in `nodes`, newly placed ones held in `nodeBuffer` until they are
// committed or thrown away, and the segments derived from the nodes' connections.
//
// A node object is in at most one of the two lists: CreateBufferedNode puts it in the
// buffer, ApplyBuffer moves it to `nodes`, DestroyBuffer destroys it. Committed nodes are
// never removed. The lists only refer to the nodes; the scene owns them.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/roads/RoadGraphEdge.h"

namespace game::roads {

/// How a road is laid between its nodes: straight from node to node, or one smooth curve
/// through all of them.
enum class RoadKind { Straight = 0, Curve = 1 };

/// What changed in the road graph: a road joined `start` and `end`. `through` lists every
/// node of the road in order, `start` to `end` (empty means just the two); `kind` says how
/// it is laid.
struct RoadModificationArgs {
    eng::ObjectRef start;
    eng::ObjectRef end;
    std::vector<eng::ObjectRef> through;
    RoadKind kind = RoadKind::Straight;
};
using RoadModificationHandler = std::function<void(eng::GameObject* sender, const RoadModificationArgs& e)>;

/// Debug drawing lifts the joins this high over their nodes (above the asphalt), metres.
inline constexpr float kJoinLift = 0.3f;

class RoadNetwork : public eng::Behaviour {
public:
    /// Debug-draw every node (a cube) and join (a line) on every frame.
    bool DisplayWireframe = true;
    /// Copied for every new node; each copy carries a RoadNode, a volume and the tag
    /// "RoadNode".
    eng::Prefab RoadNodeType;
    std::vector<RoadGraphEdge> Segments;
    std::vector<eng::ObjectRef> nodes;
    std::vector<eng::ObjectRef> nodeBuffer;

    /// A committed node at `position`.
    eng::GameObject* CreateNode(eng::Vec3 position);
    /// A committed node at `position`, joined both ways to `connection`.
    eng::GameObject* CreateNode(eng::Vec3 position, eng::GameObject& connection);
    /// A node at `position` held in the buffer.
    eng::GameObject* CreateBufferedNode(eng::Vec3 position);
    /// Takes a committed node out of `nodes` and destroys it (an undone or cleared road);
    /// every connection to it reads empty from then on.
    void RemoveNode(eng::GameObject& node);
    /// Commits every buffered node, in buffer order.
    void ApplyBuffer();
    /// Empties the buffer; the node objects stay.
    void ClearBuffer();
    /// Destroys every buffered node object and empties the buffer.
    void DestroyBuffer();
    /// Replaces Segments with one edge per joined pair of nodes ("Segment added" each).
    void RebuildRoadData();
    /// May a road go from `start` to `end`: not to itself, and not where `start` already
    /// leads to `end` (only `start`'s connections are consulted).
    static bool IsValidConnection(const eng::GameObject* start, const eng::GameObject* end);

    /// Subscribes a handler to road modifications; returns its id for unsubscribing.
    int SubscribeRoadModification(RoadModificationHandler handler);
    void UnsubscribeRoadModification(int id);
    /// Tells every subscriber that a road was joined (the placement tool calls it).
    void RaiseRoadModification(eng::GameObject* sender, const RoadModificationArgs& e);

    void onDebugDraw(eng::DebugDraw& draw) override;

    /// Every node (committed or buffered) within `radius` of `p` seen from above, from a
    /// grid of the nodes by where they stand: the cost of asking does not grow with the
    /// network, only with how crowded it is round `p`.
    [[nodiscard]] std::vector<eng::GameObject*> NodesNear(eng::Vec3 p, float radius) const;

private:
    eng::GameObject* copyTemplate(eng::Vec3 position);
    [[nodiscard]] static std::int64_t cellOf(float x, float z);
    void forget(const eng::GameObject& node);
    /// Nodes by grid cell (kCell metres square); nodes never move.
    std::unordered_map<std::int64_t, std::vector<eng::ObjectRef>> grid_;
    struct Listener {
        int id;
        RoadModificationHandler handler;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

} // namespace game::roads
