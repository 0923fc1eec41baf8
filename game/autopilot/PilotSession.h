#pragma once
// What every pilot does around its riding, written once: it notices a new scene by the
// scene's load serial (never by its address: a new scene is often built where the old one
// was just freed), waits out ad overlays as a player does, and after an ending waits a
// moment on the result and then goes on (restart, next) when its options say so.
#include <cstdint>
#include <string_view>

#include "game/autopilot/ButtonHands.h"

namespace eng {
class Scene;
} // namespace eng

namespace game::autopilot {

class PilotSession {
public:
    struct Options {
        /// After an ending, go on (restart, next level): a window's attract mode. Without it
        /// a run ends with its result, which is what a headless run's summary reports.
        bool goOn = false;
        /// Real seconds from the ending before going on.
        float endingSeconds = 3.0f;
        /// Real seconds an ad stays on screen before it is closed or skipped.
        float adDelaySeconds = 1.0f;
    };

    PilotSession() = default;
    explicit PilotSession(Options options) : options_(options) {}
    /// Takes effect from the next frame.
    void setOptions(const Options& options) { options_ = options; }
    [[nodiscard]] const Options& options() const { return options_; }

    /// Call first in every poll: true at the first poll in a new scene (or in none after
    /// one), when the pilot drops what it held; the session's own state starts afresh then.
    [[nodiscard]] bool enter(const eng::Scene* scene);
    /// Closes or skips an ad overlay once it has been up the options' pause; true while one
    /// covers the screen (the pilot touches nothing else then).
    bool waitOutAd(eng::Scene& scene, float realSeconds);
    /// Counts real seconds of the ending (call every frame once the run has ended, the
    /// time under an ad included). True when it is time to go on: the options ask for it,
    /// the pause is over and the pilot has not gone on yet.
    [[nodiscard]] bool dueToGoOn(float realSeconds);
    /// Taps `button` (restart, next) if it answers; once it has, the session has gone on.
    bool goOnWith(eng::Scene& scene, std::string_view button);
    /// The pilot went on by other means (a scene load).
    void wentOn() { wentOn_ = true; }

private:
    Options options_;
    std::uint64_t sceneSerial_ = 0; ///< load serial of the scene being ridden (0: none yet)
    AdWaiter ads_;
    float endingSeconds_ = 0.0f; ///< real seconds since the ending
    bool wentOn_ = false;
};

} // namespace game::autopilot
