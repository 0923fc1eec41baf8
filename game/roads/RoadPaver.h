#pragma once
// Lays asphalt on joined roads and keeps the list of roads laid. On the road graph's object
// it listens for road modifications and, for each new road, builds its strip (the strip a
// Line builds, along the road's centre line, RoadShape.h): straight from node to node for a Straight road, the
// Catmull-Rom curve through every node for a Curve road, lifted by `Lift` over the nodes.
// A pair of nodes is paved once.
//
// Where two or more roads meet, a round patch of asphalt a little higher than the strips
// paves the junction; strips themselves sit at slightly different heights (a few
// millimetres, by the order they were laid), so two strips that cross or overlap near a
// junction never fight over the same depth.
//
// The last road can be taken back (UndoLastRoad: its strip, its joins and any of its nodes
// left without a road go) and every road cleared; `revision` counts those changes and every
// road laid, for whoever keeps the network.
#include <unordered_map>
#include <vector>

#include "engine/components/Material.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/roads/RoadNetwork.h"

namespace game::roads {

/// One road as laid: its kind, its nodes in order, its strip and its centre line.
struct LaidRoad {
    RoadKind kind = RoadKind::Straight;
    std::vector<eng::ObjectRef> nodes;
    eng::ObjectRef strip;
    std::vector<eng::Vec3> centre; ///< the strip's centre line, at asphalt height
    float length = 0.0f;           ///< metres along the centre line
};

class RoadPaver : public eng::Behaviour {
public:
    /// Full width of a paved road, metres.
    float RoadWidth = 2.0f;
    /// Height of the asphalt above the nodes, metres (clear of small bumps between them).
    float Lift = 0.1f;
    eng::MaterialPtr RoadMaterial;

    void start() override;
    /// The strips laid so far, in order (one a road).
    [[nodiscard]] const std::vector<eng::ObjectRef>& strips() const { return strips_; }
    /// The roads laid so far, in order.
    [[nodiscard]] const std::vector<LaidRoad>& roads() const { return roads_; }
    /// Metres of road laid.
    [[nodiscard]] float laidLength() const;
    /// Counts roads laid, undone and cleared.
    [[nodiscard]] int revision() const { return revision_; }
    /// Radius of the patch that paves a junction, metres.
    [[nodiscard]] float junctionRadius() const { return 0.52f * RoadWidth; }
    /// The nodes where two or more roads meet.
    [[nodiscard]] std::vector<eng::ObjectRef> junctions() const;

    /// Takes back the last road: its strip and joins go, and so do its nodes that no other
    /// road uses. False when there is none.
    bool UndoLastRoad();
    /// Takes back every road and every node of the network.
    void ClearRoads();

private:
    void pave(const RoadModificationArgs& e);
    [[nodiscard]] bool paved(const eng::GameObject* a, const eng::GameObject* b) const;
    /// How many roads end at or pass through `node`.
    [[nodiscard]] int roadsAt(const eng::GameObject* node) const;
    /// Paves or unpaves the junction patch at `node` as its road count says.
    void updateJunction(eng::GameObject& node);

    std::vector<LaidRoad> roads_;
    std::vector<eng::ObjectRef> strips_;
    std::unordered_map<const eng::GameObject*, eng::ObjectRef> patches_;
    int revision_ = 0;
};

} // namespace game::roads
