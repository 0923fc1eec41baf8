#pragma once
// Interstitial controller on each rider object. At start-up it scales the scene's interface
// to the screen height (height / 450) and requests an interstitial; the riders call ShowAd
// when a run ends, which shows the loaded ad and requests the next one.
// The scene sets TheCanvas and may set MyAppId; an empty MyAppId takes the ad-unit
// identifier from the device configuration (engine/device/DeviceConfig.h).
#include <memory>
#include <string>

#include "engine/ads/AdServices.h"
#include "engine/components/UiRect.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

/// Requests and shows interstitial ads for a rider.
class GAds : public eng::Behaviour {
public:
    std::shared_ptr<eng::InterstitialAd> interstitial; ///< the ad being loaded or ready
    std::string MyAppId;                               ///< interstitial ad-unit identifier
    float ScreenScaleFactor = 1.0f;                    ///< screen height / 450
    eng::Vec2 TheScreenResolution{0.0f};               ///< display resolution in pixels
    eng::Ref<eng::UiScaler> TheCanvas;                 ///< the scene's interface scaler

    /// Resolution, interface scale, first request.
    void start() override;
    /// Shows the loaded ad, then requests the next.
    void ShowAd();
    /// Shows `interstitial` if it is loaded.
    void ShowIntertisial();
    /// Replaces `interstitial` with a new ad and starts loading it.
    void RequestIntertisial();
};

} // namespace game
