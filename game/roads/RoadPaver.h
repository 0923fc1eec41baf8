#pragma once
// Lays asphalt on joined roads and keeps the list of roads laid. On the road graph's object
// it listens for road modifications and, for each new road, builds its strip (the strip a
// Line builds, along the road's centre line, RoadShape.h): straight from node to node for a
// Straight road, the Catmull-Rom curve through every node for a Curve road, lifted by
// `Lift` over the nodes. A pair of nodes is paved once.
//
// Where two or more roads meet, a round patch of asphalt a little higher than the strips
// paves the junction; strips themselves sit at slightly different heights (a few
// millimetres, by the order they were laid), so two strips that cross or overlap near a
// junction never fight over the same depth.
//
// Every strip is drawn as part of one mesh (the object "Roads") and every patch as part of
// another ("Junctions"): a new road is appended to them, so a network of thousands of roads
// is drawn in two calls and costs a frame no more than a small one.
//
// The last road can be taken back (UndoLastRoad: its strip, its joins and any of its nodes
// left without a road go) and every road cleared; `revision` counts those changes and every
// road laid, for whoever keeps the network.
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/components/Material.h"
#include "engine/components/Mesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/roads/RoadNetwork.h"

namespace game::roads {

/// One road as laid: its kind, its nodes in order, its strip and its centre line.
struct LaidRoad {
    RoadKind kind = RoadKind::Straight;
    std::vector<eng::ObjectRef> nodes;
    eng::MeshPtr strip;            ///< the road's own strip (drawn as part of "Roads")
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
    /// The roads laid so far, in order.
    [[nodiscard]] const std::vector<LaidRoad>& roads() const { return roads_; }
    /// Metres of road laid.
    [[nodiscard]] float laidLength() const;
    /// Counts roads laid, undone and cleared.
    [[nodiscard]] int revision() const { return revision_; }
    /// Radius of the patch that paves a junction, metres.
    [[nodiscard]] float junctionRadius() const { return 0.52f * RoadWidth; }
    /// The nodes where two or more roads meet, in the order they became junctions.
    [[nodiscard]] const std::vector<eng::ObjectRef>& junctions() const { return junctions_; }
    /// The way the road laid last at `node` runs as it reaches it (level, length 1); none
    /// where no road is laid. A curve that starts there leaves that way; one that ends there
    /// arrives the opposite way, onto it.
    [[nodiscard]] std::optional<eng::Vec3> wayInto(const eng::GameObject* node) const;
    /// The objects that draw every strip and every junction patch.
    [[nodiscard]] eng::GameObject* asphalt() const { return asphalt_.get(); }
    [[nodiscard]] eng::GameObject* patches() const { return patches_.get(); }

    /// Takes back the last road: its strip and joins go, and so do its nodes that no other
    /// road uses. False when there is none.
    bool UndoLastRoad();
    /// Takes back every road and every node of the network.
    void ClearRoads();

private:
    void pave(const RoadModificationArgs& e);
    [[nodiscard]] bool paved(const eng::GameObject* a, const eng::GameObject* b) const;
    /// The two drawing objects, made on first use.
    void makeObjects();
    /// Appends the patch of junction `node` to the patches' mesh.
    void patch(const eng::GameObject& node);
    /// Builds both meshes again from the roads and junctions left.
    void redraw();

    std::vector<LaidRoad> roads_;
    std::unordered_map<const eng::GameObject*, int> roadsAt_; ///< roads ending at or passing each node
    std::vector<eng::ObjectRef> junctions_;
    eng::ObjectRef asphalt_;
    eng::ObjectRef patches_;
    int revision_ = 0;
};

} // namespace game::roads
