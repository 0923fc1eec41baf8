#pragma once
// Rate-this-app prompt: counts the starts of its scene in "FirstTimeRater1" /
// "CounterRater1" and, once due and online, shows the prompt at "Canvas/TheAd".
// The scene provides the prompt object at "Canvas/TheAd" with two buttons bound to
// btnRatingRateIt and btnRatingRemindMeLater, and may set TheURl; an empty TheURl takes
// the store page from the device configuration (engine/device/DeviceConfig.h).
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The rate prompt and its launch counter.
class ShowAd : public eng::Behaviour {
public:
    std::string TheURl;                      ///< the store page opened by rate-it
    std::int32_t initialLaunchCount = 2;     ///< starts counted before the first prompt
    std::int32_t remindLaterLaunchCount = 5; ///< starts counted after remind-me-later
    eng::ObjectRef raterObj;                 ///< the prompt ("Canvas/TheAd")

    /// showAPIRaterFinalX.
    void start() override;
    /// Finds and hides the prompt, then showAPIRateFinal.
    void showAPIRaterFinalX();
    /// Shows the prompt when due and online; a malformed counter shows nothing.
    void showAPIRateFinal();
    /// True when the prompt is due; advances the counter. Throws on a malformed counter.
    bool canShowRateIt();
    /// Shows raterObj.
    void rateAppShow();
    /// Counter to "100000", opens the store page, hides the prompt.
    void btnRatingRateIt();
    /// Counter to remindLaterLaunchCount, hides the prompt.
    void btnRatingRemindMeLater();
    /// The store page address.
    [[nodiscard]] std::string getRateURL() const;
    /// True when the device reports any internet reachability.
    [[nodiscard]] bool checkNetworkAvailability() const;
};

} // namespace game
