#pragma once
// The autopilot: an input source that rides the endless run through the same on-screen
// buttons a player uses, found by object name ("LeftButton", "RightButton",
// "WheelieButton", "TutorialButton", "ControlsButton", "RestartButton").
//
// Every frame it looks ahead with the scene's physics queries, along each lane centre and
// each line between lanes: rays along the bike's sides for hazards (solid volumes tagged
// "obstacle", "gameover" or "Enemy"; trains weighed by their closing speed), a short sphere
// sweep for what is beside the bike right now, and a ray for the nearest pickup (trigger
// volumes tagged "coin", "disc", "magnet", "tele"; "speed" is avoided, its boost cannot be
// cut short). It picks the place that stays clear longest and reachable in time, steers
// there with the held steering buttons (predicting the button ramp so that it stops on the
// spot), and pulls wheelie boosts in clear lanes whenever the chaser (tagged "Enemy") comes
// close. It taps the tutorial away and switches tilt steering back to buttons.
//
// Its session (PilotSession.h) waits out ads as a player does; with `goOn` (a window run)
// it presses "RestartButton" on the game-over screen; without it a run ends at its crash,
// which is what a headless run's summary reports.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "game/autopilot/ButtonHands.h"
#include "game/autopilot/PilotSession.h"
#include "engine/core/ButtonNames.h"

namespace eng {
class Engine;
class Scene;
class GameObject;
class QueryRegion;
} // namespace eng

namespace game {
class MoveMentEndless;
} // namespace game

namespace game::autopilot {

/// Rides the endless run by pressing the scene's buttons.
class EndlessAutopilot : public eng::InputSource {
public:
    using Options = PilotSession::Options;
    /// Real seconds from the crash before restarting, unless the options say otherwise.
    static constexpr float kEndingSeconds = 2.0f;
    [[nodiscard]] static Options defaults(bool goOn) { return {.goOn = goOn, .endingSeconds = kEndingSeconds}; }

    EndlessAutopilot() : session_(defaults(false)) {}
    explicit EndlessAutopilot(Options options) : session_(options) {}
    /// Takes effect from the next frame.
    void setOptions(const Options& options) { session_.setOptions(options); }

    /// Reads the scene and presses or releases buttons for this frame.
    void poll(eng::Engine& engine) override;

    /// What one lane looks like ahead of the rider.
    struct LaneView {
        float blockTime = 1e9f; ///< seconds until the first hazard in the lane is met
        float blockDistance = 1e9f;
        float value = 0.0f; ///< pickups ahead, nearer ones weigh more
        bool train = false; ///< the first hazard is a train
    };

private:
    void resetFor();
    void releaseAll();
    void handleScreens(eng::Scene& scene, MoveMentEndless& rider, bool goOn);
    /// A place to ride at: a lane centre (lane 0..3) or a line between two lanes (lane -1),
    /// where rows of obstacles leave gaps.
    struct Candidate {
        float x;
        int lane;
        LaneView view;
    };
    LaneView look(eng::Scene& scene, const eng::QueryRegion& physics, float x, float z, float distance,
                  float forwardSpeed, bool wantPickups) const;
    void ride(eng::Scene& scene, eng::GameObject& riderObject, MoveMentEndless& rider);
    int choose(const std::vector<Candidate>& options, float x, float lateralSpeed) const;
    void steerTo(eng::Scene& scene, float targetX, float x, const MoveMentEndless& rider, float lateralSpeed);
    bool wantWheelie(eng::Scene& scene, const eng::GameObject& riderObject, const MoveMentEndless& rider,
                     const LaneView& path, float x, float targetX, bool onLaneCentre);

    PilotSession session_;
    HeldButton left_{eng::buttons::kLeft};
    HeldButton right_{eng::buttons::kRight};
    HeldButton wheelie_{eng::buttons::kWheelie};
    int targetPlace_ = -1;
    bool boosting_ = false;
};

} // namespace game::autopilot
