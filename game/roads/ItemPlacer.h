#pragma once
// The road placement tool. A small cube follows the pointer over the ground (objects tagged
// "GameWorld") and snaps to road nodes (tagged "RoadNode"). In Straight mode the first
// accepted click picks or creates the start node of a road, the second its end node; the
// tool then commits the new nodes to the road graph, joins the two both ways and waits for
// the next road. In Curve mode a road takes three clicks, start, a node it bends through and
// end, and is laid as one curve through the three (each neighbouring pair joined both ways).
// The secondary button (a second finger on a touch screen) cancels a road in progress and
// removes the nodes it created; while it is held no click lays anything, so the finger that
// was already down cannot lay a node in the same moment.
//
// The preview shows the road the next click would lay, above the asphalt: a dotted line,
// or the curve through the nodes placed and the pointer; red where the road cannot go.
//
// A click is accepted when the pointer found the ground or a node and it is not on the
// on-screen interface: not over a box or button of the last interface pass, no control
// held (the interface's own press is only known after this step), and no button of the
// scene's interface took the press.
//
// The pointer's ray finds the ground ("GameWorld" volumes) and then a node standing near
// where it meets the ground, from the road graph's grid of nodes: the same answer as a
// sphere of SphereCastRadius swept along the ray, at a cost that does not grow with the
// network.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/roads/RoadNetwork.h"

namespace game::roads {

/// The preview where the next click lays a road, and where it cannot.
inline constexpr eng::Vec4 kPreviewColor{1.0f, 0.9f, 0.1f, 1.0f};
inline constexpr eng::Vec4 kRefusedColor{1.0f, 0.15f, 0.1f, 1.0f};

class ItemPlacer : public eng::Behaviour {
public:
    std::vector<eng::Vec3> ClickPoints;
    /// Radius of the sphere swept along the pointer ray, metres.
    float SphereCastRadius = 1.0f;
    /// Counts mode changes.
    int PlacementMode = 0;
    /// How the next road is laid (set by SetMode).
    RoadKind Kind = RoadKind::Straight;
    /// The nodes of the road in progress, in order.
    std::vector<eng::ObjectRef> roadPoints;
    eng::ObjectRef mouseCube;
    eng::Ref<RoadNetwork> roadNetwork;
    /// Waiting for a start click (true) or a road in progress (false).
    bool startNewObject = true;
    eng::ObjectRef currentPoint;
    eng::ObjectRef previousPoint;
    eng::ObjectRef selectedObject;
    bool hoveringOnObject = false;
    bool objectIsSelected = false;
    bool validPlacement = false;
    bool placementPreview = false;
    eng::Vec3 tempStart{0.0f}, tempEnd{0.0f}, tempStartTangent{0.0f}, tempEndTangent{0.0f};

    /// Logs `mode` and counts the change; "Straight!" and "Curved!" choose how the next
    /// road is laid (a road in progress in the other mode is cancelled).
    void SetMode(const std::string& mode);
    /// Nodes a road of `kind` takes.
    [[nodiscard]] static int NodesPerRoad(RoadKind kind) { return kind == RoadKind::Curve ? 3 : 2; }
    /// Abandons the road in progress: its buffered nodes are destroyed.
    void cancelInput();

    void start() override;
    void update() override;

private:
    /// What the pointer is over this frame.
    struct Aim {
        eng::Vec3 position{0.0f};
        /// The sweep met something and the pointer is not on the interface.
        bool looked = false;
        /// The ground or a node was found.
        bool found = false;
    };
    [[nodiscard]] bool pointerOnInterface() const;
    Aim aim(const eng::Ray& pointer);
    /// The node nearest along `ray` (of unit direction) that it passes within reach of,
    /// where it comes down to the ground at `ground`; none when it passes none.
    [[nodiscard]] eng::GameObject* nodeUnder(const eng::Ray& ray, eng::Vec3 ground) const;
    void drawPreview(eng::Vec3 to);
    void click(eng::Vec3 at);
    /// Commits and joins; false when the two were joined already (the step ends there).
    bool joinRoad();
    /// Commits the curve's nodes, joins each neighbouring pair and lays the curve.
    void joinCurve();
    /// May the road in progress go on to `node`.
    [[nodiscard]] bool canGoTo(const eng::GameObject* node) const;
};

} // namespace game::roads
