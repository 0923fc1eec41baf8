#pragma once
// How a level race stands, as a headless driver and the autopilot see it: read from the
// finish line's own state (its result, the rival's arrival), the racers' places and the
// race clock of the countdown, never from the labels. The end is latched the first frame
// it shows: "won" or "lost" from the finish line's result, "fall" when the rider was at or
// below y = -20 as its race ended, else "crash".
#include <optional>
#include <string>

namespace eng {
class Scene;
} // namespace eng

namespace game::levels {

class GameOverCS;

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
    /// Race seconds since GO at the end (or at the last frame while racing).
    [[nodiscard]] float seconds() const { return static_cast<float>(seconds_); }
    /// Race seconds in which the rival was ahead of the player (further along the road, or
    /// over the line while the player was not).
    [[nodiscard]] float rivalAheadSeconds() const { return static_cast<float>(rivalAhead_); }
    /// Once the player has reached the line: the rival's finish time less the player's. A
    /// rival still on the road is projected at its average speed so far over the road left
    /// to the line. Empty after a crash or a fall, or while racing.
    [[nodiscard]] std::optional<float> margin() const { return margin_; }

private:
    void racing(double now, double dt, const GameOverCS& finish);
    /// `rivalArrival`: race seconds at which the rival reached the line, if it has.
    void finished(const GameOverCS& finish, double rivalArrival);

    bool race_ = false;
    std::string end_;
    double seconds_ = 0.0;
    double rivalAhead_ = 0.0;
    std::optional<float> margin_;
    std::optional<float> rivalStartZ_;
    float rivalZ_ = 0.0f;  ///< the rival's z at the last frame it was on the road
    float playerZ_ = 0.0f; ///< the player's z at the last frame it was on the road
};

} // namespace game::levels
