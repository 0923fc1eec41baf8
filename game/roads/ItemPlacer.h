#pragma once
// The road placement tool. A small cube follows the pointer over the ground (objects tagged
// "GameWorld") and snaps to road nodes (tagged "RoadNode"). The first accepted click picks
// or creates the start node of a road, the second its end node; the tool then commits the
// new nodes to the road graph, joins the two both ways and waits for the next road. The
// secondary button cancels a road in progress and removes the nodes it created.
//
// A click is accepted when the pointer found the ground or a node and it is not on the
// on-screen interface: not over a box or button of the last interface pass, and no control
// held (the interface's own press is only known after this step).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsWorld.h"

namespace game::roads {

class RoadNetwork;

class ItemPlacer : public eng::Behaviour {
public:
    std::vector<eng::Vec3> ClickPoints;
    /// Radius of the sphere swept along the pointer ray, metres.
    float SphereCastRadius = 1.0f;
    /// Counts mode changes.
    int PlacementMode = 0;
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

    /// Logs `mode` and counts the change.
    void SetMode(const std::string& mode);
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
    Aim aim(const eng::Ray& ray);
    void drawPreview(eng::Vec3 to);
    void click(eng::Vec3 at);
    /// Commits and joins; false when the two were joined already (the step ends there).
    bool joinRoad();
};

} // namespace game::roads
