#pragma once
// The ad services the game talks to. The backend behind them is chosen by the app.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// One interstitial ad: loaded once, shown at most once.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    /// Starts loading with an empty request (no targeting).
    virtual void load() = 0;
    [[nodiscard]] virtual bool isLoaded() const = 0;
    /// Shows the ad full screen; does nothing unless loaded.
    virtual void show() = 0;
};

class InterstitialService {
public:
    virtual ~InterstitialService() = default;
    /// A new ad object for an ad-unit identifier.
    virtual std::shared_ptr<InterstitialAd> create(std::string_view adUnitId) = 0;
};

enum class VideoResult { Finished, Skipped, Failed };

class RewardedVideoService {
public:
    virtual ~RewardedVideoService() = default;
    [[nodiscard]] virtual bool isReady(std::string_view placement) const = 0;
    /// Plays the placement; `done` is called once with the outcome.
    virtual void show(std::string_view placement, std::function<void(VideoResult)> done) = 0;
};

} // namespace eng
