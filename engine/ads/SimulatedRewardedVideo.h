#pragma once
// A local rewarded-video backend: a video is ready after a loading delay of real frame time;
// showing it plays a placeholder with a countdown and a skip control and reports the outcome.
//
// The placeholder is an object tree made in the current scene: "VideoOverlay" (full-screen
// Image on the ad layer) with "VideoCountdown" (Label) and "VideoSkipButton" (Button
// "Skip"). The countdown ends with Finished, the skip button with Skipped; the overlay
// vanishing otherwise (a scene load) counts as Skipped. Showing while not ready reports
// Failed. Headless: a shown video finishes at once. Tests can force the next outcome.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/ads/AdServices.h"
#include "engine/core/GameObject.h"

namespace eng {

class Engine;

class SimulatedRewardedVideo : public RewardedVideoService {
public:
    struct Options {
        /// Real seconds until a video is ready, at start and again after each show.
        float loadSeconds = 3.0f;
        /// Real seconds of the placeholder's countdown.
        float videoSeconds = 5.0f;
        /// Videos finish at once and make no overlay.
        bool headless = false;
    };

    SimulatedRewardedVideo(Engine& engine, Options options);
    ~SimulatedRewardedVideo() override;

    [[nodiscard]] bool isReady(std::string_view placement) const override;
    void show(std::string_view placement, std::function<void(VideoResult)> done) override;

    /// The next show reports `result` at once, ready or not, with no overlay (tests).
    void forceNextResult(VideoResult result);
    /// Shows asked for so far (including refused ones).
    [[nodiscard]] int shows() const;
    /// The placeholder now on screen, or empty.
    [[nodiscard]] ObjectRef overlay() const;
    /// Seconds left on the countdown of the video playing (0 when none).
    [[nodiscard]] float secondsLeft() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace eng
