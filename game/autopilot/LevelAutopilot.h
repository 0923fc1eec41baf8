#pragma once
// The level autopilot: an input source that races a level (scenes 1..6) through the same
// on-screen buttons a player uses ("LeftButton", "RightButton", "WheelieButton",
// "ControlsButton"). Every frame it sweeps a sphere ahead along each lane for solid
// "obstacle" volumes, picks the lane that stays clear longest (a lane change costs some of
// that), steers there with the held buttons (predicting the button ramp so that it stops
// on the lane) and holds a wheelie while its lane is clear far enough ahead to drop out of
// it and change lanes in time. It switches tilt steering back to buttons.
//
// With `goOn` (a window run, the attract mode) it races the levels one after another: a
// few seconds after a result it presses "NextLevelButton" after a win ("RestartButton"
// after a loss, a crash or a fall) and comes back to level 1 after the last level. Without
// it the race ends with its result, which is what a headless run's summary reports. Its
// session (PilotSession.h) waits out ads as a player does.
#include <cstdint>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "game/autopilot/ButtonHands.h"
#include "game/autopilot/PilotSession.h"
#include "game/levels/RaceSummary.h"
#include "engine/core/ButtonNames.h"

namespace game::levels {
class MoveMent;
} // namespace game::levels

namespace game::autopilot {

class LevelAutopilot : public eng::InputSource {
public:
    using Options = PilotSession::Options;
    /// Real seconds the result stays on screen before the next race, unless the options say otherwise.
    static constexpr float kEndingSeconds = 3.0f;
    [[nodiscard]] static Options defaults(bool goOn) { return {.goOn = goOn, .endingSeconds = kEndingSeconds}; }

    LevelAutopilot() : session_(defaults(false)) {}
    explicit LevelAutopilot(Options options) : session_(options) {}

    /// Takes effect from the next frame.
    void setOptions(const Options& options) { session_.setOptions(options); }

    void poll(eng::Engine& engine) override;

private:
    void resetFor(eng::Engine& engine);
    void ride(eng::Scene& scene, eng::GameObject& riderObject, const game::levels::MoveMent& rider);
    /// Metres of clear road ahead of a rider at x (a sphere sweep for "obstacle" volumes).
    [[nodiscard]] float clearAhead(eng::Scene& scene, float x, float z) const;
    int chooseLane(eng::Scene& scene, float x, float z);
    void steerTo(eng::Scene& scene, float targetX, float x, const game::levels::MoveMent& rider);
    void goOn(eng::Engine& engine, eng::Scene& scene);
    void releaseAll();

    PilotSession session_;
    eng::Scene* scene_ = nullptr; ///< the scene being raced, as of the session's last new scene
    int lanes_ = 4;
    int targetLane_ = -1;
    /// Per-run style, drawn from the seed: how far ahead a wheelie must be clear, and what a
    /// lane change costs in metres of clear road.
    float wheelieClear_ = 70.0f;
    float laneCost_ = 30.0f;
    HeldButton left_{eng::buttons::kLeft};
    HeldButton right_{eng::buttons::kRight};
    HeldButton wheelie_{eng::buttons::kWheelie};
    game::levels::RaceWatch watch_;
};

} // namespace game::autopilot
