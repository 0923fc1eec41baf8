/*
 * Builds the device services from one configuration and hands them to the engine, leaving out the
 * browser opener when headless.
 */
#include "engine/device/DeviceServices.h"

#include "engine/core/Engine.h"

namespace eng {

DeviceServices::DeviceServices(Engine& engine, const DeviceConfig& config, bool headless)
    : reachability(config.forceOffline),
      interstitials(engine, {.loadSeconds = config.interstitialLoadSeconds,
                             .headless = headless,
                             .noFill = config.interstitialNoFill,
                             .showDelaySeconds = config.interstitialShowDelaySeconds,
                             .minIntervalSeconds = config.interstitialMinIntervalSeconds}),
      rewardedVideos(engine, {config.rewardedLoadSeconds, config.rewardedVideoSeconds, headless}) {
    setDeviceConfig(config);
    engine.setReachability(reachability);
    if (!headless) engine.setUrlOpener(browser);
    // The engine receives addresses of this object's own members, so a copy or move of the struct
    // would not take their place.
    engine.setAdServices(&interstitials, &rewardedVideos);
}

} // namespace eng
