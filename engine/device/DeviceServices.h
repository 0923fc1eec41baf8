#pragma once
// The device services of a running game, built from the device configuration and
// installed on an engine in one go: browser opener, reachability and the simulated ad
// backends. Must outlive the engine's use of them (keep it beside the engine).
#include "engine/ads/SimulatedInterstitials.h"
#include "engine/ads/SimulatedRewardedVideo.h"
#include "engine/device/BrowserOpener.h"
#include "engine/device/DeviceConfig.h"
#include "engine/device/DeviceReachability.h"

namespace eng {

class Engine;

struct DeviceServices {
    /// Makes `config` the process configuration (deviceConfig()) and installs the services.
    /// Headless: ads close at once and no browser is started (the engine's recording
    /// opener stays).
    DeviceServices(Engine& engine, const DeviceConfig& config, bool headless);
    /// Shipped defaults and the user's override, warnings on stderr.
    [[nodiscard]] static DeviceConfig loadConfig() { return loadDeviceConfig(warnOnStderr); }

    BrowserOpener browser;
    DeviceReachability reachability;
    SimulatedInterstitials interstitials;
    SimulatedRewardedVideo rewardedVideos;
};

} // namespace eng
