#pragma once
// How a level race stands, as a headless driver and the autopilot see it. The end is
// latched the first frame it shows: "won" or "lost" from the finish line's result, "fall"
// when the rider was at or below y = -20 as its race ended, else "crash".
#include <string>

namespace eng {
class Scene;
} // namespace eng

namespace game::levels {

/// The race of one scene, watched frame by frame.
class RaceWatch {
public:
    /// Reads the scene after a frame; call once per frame.
    void observe(const eng::Scene& scene);
    /// The scene holds a level race (a finish line).
    [[nodiscard]] bool isRace() const { return race_; }
    [[nodiscard]] bool over() const { return !end_.empty(); }
    /// "won", "lost", "crash" or "fall" once over; empty while racing.
    [[nodiscard]] const std::string& end() const { return end_; }
    /// Scene seconds at the end (or at the last frame while racing).
    [[nodiscard]] float seconds() const { return seconds_; }

private:
    bool race_ = false;
    std::string end_;
    float seconds_ = 0.0f;
};

} // namespace game::levels
