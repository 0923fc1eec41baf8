#pragma once
// What the road workshop holds now, for the headless summary line and the state lines.
namespace eng {
class Scene;
} // namespace eng

namespace game::roads {

/// What a workshop run left behind, for the headless summary line.
struct WorkshopSummary {
    bool hasNetwork = false;
    int nodes = 0;    ///< committed road nodes
    int roads = 0;    ///< paved strips
    int buffered = 0; ///< nodes of a road in progress
};
WorkshopSummary summariseWorkshop(const eng::Scene& scene);

} // namespace game::roads
