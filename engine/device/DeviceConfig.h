#pragma once
// Device configuration: the values that belong to the installation rather than to the
// game or the player (ad-unit identifier, store page, ad timings, forced offline mode).
//
// Read from `key = value` lines: first the defaults shipped with the game
// (config/nitrorider.conf), then the user's override in
// $XDG_CONFIG_HOME/nitrorider/nitrorider.conf (~/.config/... when XDG_CONFIG_HOME is unset).
// Blank lines and lines starting with '#' are skipped. A malformed line, a bad value (out of
// range, too long, control characters) or an unknown key gives one warning line and is
// ignored; the value keeps what it had. Past kMaxConfigWarnings such lines, one last line
// counts the rest. Only regular files of at most kMaxConfigBytes are read: any other file
// (a FIFO, a device, a directory) gives one line and is ignored.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// Largest configuration file read.
inline constexpr std::size_t kMaxConfigBytes = 64 * 1024;
/// Warnings given for one file before the rest are only counted.
inline constexpr int kMaxConfigWarnings = 10;
/// Longest accepted time setting: an hour.
inline constexpr float kMaxConfigSeconds = 3600.0f;
/// Longest accepted text setting, in bytes.
inline constexpr std::size_t kMaxConfigText = 2048;

struct DeviceConfig {
    /// interstitial_ad_unit: the ad-unit identifier interstitials are created for.
    std::string interstitialAdUnit;
    /// store_page_url: the page the rate prompt opens.
    std::string storePageUrl;
    /// interstitial_load_seconds: real seconds an interstitial takes to load.
    float interstitialLoadSeconds = 2.0f;
    /// interstitial_no_fill: the simulated ad service never fills a request (true/false).
    bool interstitialNoFill = false;
    /// interstitial_min_interval_seconds: real seconds of play after a shown interstitial
    /// before another is filled (a network's frequency cap; 0: none).
    float interstitialMinIntervalSeconds = 120.0f;
    /// interstitial_show_delay_seconds: real seconds between a shown ad and its overlay.
    float interstitialShowDelaySeconds = 1.5f;
    /// rewarded_load_seconds: real seconds until a rewarded video is ready.
    float rewardedLoadSeconds = 3.0f;
    /// rewarded_video_seconds: length of the rewarded video's countdown.
    float rewardedVideoSeconds = 5.0f;
    /// force_offline: report no internet whatever the device says (true/false).
    bool forceOffline = false;
};

using ConfigWarning = std::function<void(std::string_view)>;

/// Applies the lines of `text` on top of `config`; `source` names the text in warnings.
void parseDeviceConfig(std::string_view text, std::string_view source, DeviceConfig& config, const ConfigWarning& warn);

/// Applies the file at `path` if it exists; false when it does not, or when it cannot be
/// read or is refused (which gives one warning).
bool applyDeviceConfigFile(const std::filesystem::path& path, DeviceConfig& config, const ConfigWarning& warn);

/// The shipped defaults file: config/nitrorider.conf next to the executable or up to two
/// folders above it, in share/nitrorider/ beside an installed executable's bin/, or under
/// the working directory; empty when none is found.
[[nodiscard]] std::filesystem::path defaultConfigPath();
/// The user's override file (it may not exist); empty when no home directory is known.
[[nodiscard]] std::filesystem::path userConfigPath();

/// Defaults file, then the user's override. Warns once when no defaults file is found.
[[nodiscard]] DeviceConfig loadDeviceConfig(const ConfigWarning& warn);

/// Warnings of the configuration reader on stderr, one line each.
void warnOnStderr(std::string_view line);

/// The configuration of this process: what setDeviceConfig last set (DeviceServices sets
/// it), else loaded from the standard places on first use (warnings on stderr).
[[nodiscard]] const DeviceConfig& deviceConfig();
/// Replaces the configuration of this process.
void setDeviceConfig(DeviceConfig config);

} // namespace eng
