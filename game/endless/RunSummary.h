#pragma once
// The state of the endless run in a scene, as a headless driver reports it.
#include <string>

namespace eng {
class Scene;
} // namespace eng

namespace game {

/// How the endless run of a scene stands.
struct RunSummary {
    bool hasRider = false; ///< the scene holds an endless rider
    bool over = false;     ///< the run has ended
    /// "crash" (obstacle, chaser or near-miss crash), "fall" (below y = -20), "gameover"
    /// (a quiet end) once over; empty while riding.
    std::string end;
    int distance = 0;   ///< metres: the rounded z of the last frame alive
    float score = 0.0f; ///< the run's score (the distance part is added once over)
    int coins = 0;      ///< coins collected in the run
};

/// The endless run of `scene`: the rider tagged "Player" with its MoveMentEndless.
[[nodiscard]] RunSummary summariseRun(const eng::Scene& scene);

} // namespace game
