#pragma once
// What the road workshop (or a ride on its roads) holds now, for the headless summary line
// and the state lines.
#include <string>

namespace eng {
class Scene;
} // namespace eng

namespace game::roads {

/// What a workshop run left behind, for the headless summary line.
struct WorkshopSummary {
    bool hasNetwork = false;
    int nodes = 0;       ///< committed road nodes
    int roads = 0;       ///< roads laid (each paved)
    int buffered = 0;    ///< nodes of a road in progress
    float laid = 0.0f;   ///< metres of road laid
    bool riding = false; ///< the scene is a ride on the roads
    bool rideOver = false;
    float ridden = 0.0f; ///< metres ridden
    std::string end;     ///< how the ride ended ("end", "fall", "none"), empty while riding
    int offPavement = 0; ///< frames the bike was shown off the asphalt while on its deck
};
WorkshopSummary summariseWorkshop(const eng::Scene& scene);

} // namespace game::roads
