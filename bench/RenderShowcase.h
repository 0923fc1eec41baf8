#pragma once
// A stand-in endless scene for looking at the models and timing the renderer: twelve
// road tiles, a bike with its rider riding forward, the follow camera, the curved-world
// driver, obstacles, coins, pickups, side posts, particles.
namespace eng {
class Scene;
} // namespace eng

namespace bench {

/// Builds the showcase into `scene` with bike `bikeIndex` (0..7) in front of the camera.
void buildShowcase(eng::Scene& scene, int bikeIndex);

} // namespace bench
