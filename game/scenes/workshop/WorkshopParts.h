#pragma once
// What the road workshop (scene 10) and the ride on its roads (scene 11) share: the sky and
// sun, the ground, and the road network that lays the kept roads again when it starts.
#include <string>

#include "engine/components/Material.h"
#include "engine/core/Math.h"

namespace eng {
class Scene;
} // namespace eng
namespace game::roads {
class RoadPaver;
} // namespace game::roads

namespace game::scenes::workshop {

/// Full width of a laid road, metres.
inline constexpr float kRoadWidth = 3.0f;

/// A material for the flat (not curved-world) workshop.
eng::MaterialPtr flat(eng::Vec4 color, std::string texture = {}, eng::Vec2 scale = eng::Vec2(1.0f));
void buildSky(eng::Scene& scene);
/// The 80 m square of grass; `solid` gives it the volume the pointer aims at.
void buildGround(eng::Scene& scene, bool solid);
/// The object named "RoadNetwork": road graph, paver and keeper; returns the paver. With
/// `markNodes` every node shows as a green post (in the workshop; on a ride they would
/// stand in the way of the view).
roads::RoadPaver& buildNetwork(eng::Scene& scene, bool markNodes);

} // namespace game::scenes::workshop
