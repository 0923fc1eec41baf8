#pragma once
// Scene 11, a ride on the workshop's roads: the kept network paved on the grass, the level
// rider on it from the network's first node (RoadRide), the races' chase camera on the bike,
// steering and wheelie buttons, and the distance ridden. The end of the road or a fall
// opens the workshop again; so does WORKSHOP at any time.
namespace eng {
class Scene;
} // namespace eng

namespace game {

void buildRoadRideScene(eng::Scene& scene);

} // namespace game
