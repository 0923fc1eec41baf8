#include "engine/device/DeviceConfig.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace eng {

namespace {

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

/// A finite, non-negative number of seconds written in full.
std::optional<float> parseSeconds(std::string_view text) {
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f)
        return std::nullopt;
    return value;
}

std::optional<bool> parseBool(std::string_view text) {
    if (text == "true" || text == "1" || text == "yes") return true;
    if (text == "false" || text == "0" || text == "no") return false;
    return std::nullopt;
}

/// Text values hold no control characters.
bool plainText(std::string_view text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

/// Applies one `key = value`; false when the key is unknown, sets `bad` for a bad value.
bool applyKey(std::string_view key, std::string_view value, DeviceConfig& c, bool& bad) {
    auto seconds = [&](float& field) {
        if (auto v = parseSeconds(value)) field = *v;
        else bad = true;
    };
    auto text = [&](std::string& field) {
        if (plainText(value)) field = std::string(value);
        else bad = true;
    };
    if (key == "interstitial_ad_unit") text(c.interstitialAdUnit);
    else if (key == "store_page_url") text(c.storePageUrl);
    else if (key == "interstitial_load_seconds") seconds(c.interstitialLoadSeconds);
    else if (key == "rewarded_load_seconds") seconds(c.rewardedLoadSeconds);
    else if (key == "rewarded_video_seconds") seconds(c.rewardedVideoSeconds);
    else if (key == "force_offline") {
        if (auto v = parseBool(value)) c.forceOffline = *v;
        else bad = true;
    } else return false;
    return true;
}

std::filesystem::path executableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

std::optional<DeviceConfig>& processConfig() {
    static std::optional<DeviceConfig> config;
    return config;
}

} // namespace

void parseDeviceConfig(std::string_view text, std::string_view source, DeviceConfig& config,
                       const ConfigWarning& warn) {
    int lineNo = 0;
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view raw = text.substr(0, nl);
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const std::string where = std::string(source) + ":" + std::to_string(lineNo) + ": ";
        const auto eq = line.find('=');
        const std::string_view key = eq == std::string_view::npos ? std::string_view{} : trim(line.substr(0, eq));
        if (key.empty()) {
            if (warn) warn(where + "ignored, not a 'key = value' line");
            continue;
        }
        const std::string_view value = trim(line.substr(eq + 1));
        bool bad = false;
        if (!applyKey(key, value, config, bad)) {
            if (warn) warn(where + "unknown setting '" + std::string(key) + "' ignored");
        } else if (bad) {
            if (warn) warn(where + "bad value for '" + std::string(key) + "' ignored");
        }
    }
}

bool applyDeviceConfigFile(const std::filesystem::path& path, DeviceConfig& config, const ConfigWarning& warn) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    parseDeviceConfig(text.str(), path.string(), config, warn);
    return true;
}

std::filesystem::path defaultConfigPath() {
    const std::filesystem::path rel = std::filesystem::path("config") / "nitrorider.conf";
    std::vector<std::filesystem::path> candidates;
    if (const auto dir = executableDir(); !dir.empty()) {
        candidates.push_back(dir / rel);
        candidates.push_back(dir.parent_path() / rel);
        candidates.push_back(dir.parent_path().parent_path() / rel);
    }
    candidates.push_back(rel);
    for (const auto& p : candidates) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

std::filesystem::path userConfigPath() {
    const std::filesystem::path rel = std::filesystem::path("nitrorider") / "nitrorider.conf";
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return std::filesystem::path(xdg) / rel;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".config" / rel;
    return {};
}

DeviceConfig loadDeviceConfig(const ConfigWarning& warn) {
    DeviceConfig config;
    const auto defaults = defaultConfigPath();
    if (defaults.empty() || !applyDeviceConfigFile(defaults, config, warn)) {
        if (warn) warn("config/nitrorider.conf not found; ads and the store page are not configured");
    }
    if (const auto user = userConfigPath(); !user.empty()) applyDeviceConfigFile(user, config, warn);
    return config;
}

void warnOnStderr(std::string_view line) {
    std::fprintf(stderr, "nitrorider: %.*s\n", static_cast<int>(line.size()), line.data());
}

const DeviceConfig& deviceConfig() {
    auto& config = processConfig();
    if (!config) config = loadDeviceConfig(warnOnStderr);
    return *config;
}

void setDeviceConfig(DeviceConfig config) { processConfig() = std::move(config); }

} // namespace eng
