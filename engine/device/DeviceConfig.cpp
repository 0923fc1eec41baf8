/*
 * Turns key = value text into a DeviceConfig and holds the one the process uses. Loading starts
 * from the struct's built-in values, lays the shipped file over them and then the user's file, so
 * a later file changes just the keys it names. A file is read whole and checked before its first
 * line is parsed, so a refused file changes nothing. Bad lines are reported through the caller's
 * callback and parsing carries on.
 */
#include "engine/device/DeviceConfig.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/OneLine.h"

namespace eng {

namespace {

// Returns a view into `s`, not a copy. Including '\r' lets files with Windows line endings parse
// like others.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

/// A number of seconds from 0 to kMaxConfigSeconds written in full.
std::optional<float> parseSeconds(std::string_view text) {
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the `end` test refuses "2.5s". It
    // also accepts "inf" and "nan"; NaN would pass both range comparisons, hence isfinite.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0.0f ||
        value > kMaxConfigSeconds)
        return std::nullopt;
    return value;
}

std::optional<bool> parseBool(std::string_view text) {
    if (text == "true" || text == "1" || text == "yes") return true;
    if (text == "false" || text == "0" || text == "no") return false;
    return std::nullopt;
}

/// Text values hold no control characters and at most kMaxConfigText bytes.
bool plainText(std::string_view text) {
    if (text.size() > kMaxConfigText) return false;
    // Unsigned on purpose: where char is signed, UTF-8 bytes from 0x80 up would be negative and be
    // refused as control characters.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

/// Applies one `key = value`; false when the key is unknown, sets `bad` for a bad value.
bool applyKey(std::string_view key, std::string_view value, DeviceConfig& c, bool& bad) {
    // A bad value leaves the field alone and sets `bad`, while applyKey still returns true. That
    // is how the caller tells a bad value from an unknown key.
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
    else if (key == "interstitial_show_delay_seconds") seconds(c.interstitialShowDelaySeconds);
    else if (key == "interstitial_no_fill") {
        if (auto v = parseBool(value)) c.interstitialNoFill = *v;
        else bad = true;
    } else if (key == "interstitial_min_interval_seconds") seconds(c.interstitialMinIntervalSeconds);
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
    // Where the link cannot be read the result is empty, and defaultConfigPath falls back to the
    // working directory alone.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

/// Reads a regular file of at most kMaxConfigBytes into `text`. On failure `problem` says
/// why, and stays empty when the file simply does not exist. Opening never waits: a FIFO
/// given as a configuration file is refused, not read.
bool readConfigFile(const std::filesystem::path& path, std::string& text, std::string& problem) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before fstat could
    // refuse it. O_CLOEXEC keeps the descriptor out of child programs.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno != ENOENT) problem = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) problem = std::string("cannot read: ") + std::strerror(errno);
    else if (!S_ISREG(info.st_mode)) problem = "not a regular file", ok = false;
    else if (info.st_size > static_cast<off_t>(kMaxConfigBytes))
        problem = "larger than " + std::to_string(kMaxConfigBytes / 1024) + " KiB", ok = false;
    // Read one byte past the cap, so a file that grew since fstat is caught too.
    text.resize(ok ? kMaxConfigBytes + 1 : 0);
    std::size_t got = 0;
    // One read may return less than asked, so this repeats until end of file or a full buffer. A
    // file of exactly 65536 bytes leaves one byte spare and passes; a 65537th byte fills the
    // buffer and is refused below.
    while (ok && got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) problem = std::string("cannot read: ") + std::strerror(errno), ok = false;
        else got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (ok && got > kMaxConfigBytes)
        problem = "larger than " + std::to_string(kMaxConfigBytes / 1024) + " KiB", ok = false;
    // Cuts the buffer to the bytes read; on failure the caller gets an empty string, not a partial
    // file.
    text.resize(ok ? got : 0);
    return ok;
}

// The empty optional means nothing has been set or loaded yet, which deviceConfig() takes as its
// cue to load.
std::optional<DeviceConfig>& processConfig() {
    static std::optional<DeviceConfig> config;
    return config;
}

} // namespace

void parseDeviceConfig(std::string_view text, std::string_view source, DeviceConfig& config,
                       const ConfigWarning& warn) {
    const std::string shownSource = oneLine(source);
    int lineNo = 0;
    int problems = 0;
    const auto complain = [&](const std::string& what) {
        // Counting goes on past the cap: 13 bad lines give 10 warnings and a closing line that
        // reports 3 more.
        if (++problems <= kMaxConfigWarnings && warn) warn(shownSource + ":" + std::to_string(lineNo) + ": " + what);
    };
    while (!text.empty()) {
        const auto nl = text.find('\n');
        const std::string_view raw = text.substr(0, nl);
        // A last line without '\n' is still handled: `raw` takes the rest and `text` becomes
        // empty, which ends the loop.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=', so a web address with '=' in its query stays whole. A '#' after
        // the value is part of the value.
        const auto eq = line.find('=');
        const std::string_view key = eq == std::string_view::npos ? std::string_view{} : trim(line.substr(0, eq));
        if (key.empty()) {
            complain("ignored, not a 'key = value' line");
            continue;
        }
        const std::string_view value = trim(line.substr(eq + 1));
        bool bad = false;
        // An unknown key is raw file text and goes through oneLine; a key with a bad value matched
        // a known name, so it prints as it is.
        if (!applyKey(key, value, config, bad)) complain("unknown setting '" + oneLine(key) + "' ignored");
        else if (bad) complain("bad value for '" + std::string(key) + "' ignored");
    }
    if (problems > kMaxConfigWarnings && warn)
        warn(shownSource + ": " + std::to_string(problems - kMaxConfigWarnings) + " more bad lines ignored");
}

bool applyDeviceConfigFile(const std::filesystem::path& path, DeviceConfig& config, const ConfigWarning& warn) {
    std::string text;
    std::string problem;
    if (!readConfigFile(path, text, problem)) {
        if (!problem.empty() && warn) warn(oneLine(path.string()) + ": " + problem + "; ignored");
        return false;
    }
    parseDeviceConfig(text, path.string(), config, warn);
    return true;
}

// The first existing candidate wins. For /opt/game/bin/app the order is /opt/game/bin, /opt/game,
// /opt, /opt/game/share/nitrorider, then the working directory, each followed by
// config/nitrorider.conf.
std::filesystem::path defaultConfigPath() {
    const std::filesystem::path rel = std::filesystem::path("config") / "nitrorider.conf";
    std::vector<std::filesystem::path> candidates;
    if (const auto dir = executableDir(); !dir.empty()) {
        candidates.push_back(dir / rel);
        candidates.push_back(dir.parent_path() / rel);
        candidates.push_back(dir.parent_path().parent_path() / rel);
        candidates.push_back(dir.parent_path() / "share" / "nitrorider" / rel); // installed: bin/ beside share/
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
    // An unset, empty or relative XDG_CONFIG_HOME is passed over in favour of HOME, so the result
    // never depends on the working directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/') return std::filesystem::path(xdg) / rel;
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::filesystem::path(home) / ".config" / rel;
    return {};
}

DeviceConfig loadDeviceConfig(const ConfigWarning& warn) {
    DeviceConfig config;
    const auto defaults = defaultConfigPath();
    if (defaults.empty()) {
        if (warn) warn("config/nitrorider.conf not found; ads and the store page are not configured");
    } else {
        (void)applyDeviceConfigFile(defaults, config, warn); // a file found but refused has said why
    }
    if (const auto user = userConfigPath(); !user.empty()) applyDeviceConfigFile(user, config, warn);
    return config;
}

void warnOnStderr(std::string_view line) {
    // A string_view need not end in a null byte, so the length is passed as the precision.
    std::fprintf(stderr, "nitrorider: %.*s\n", static_cast<int>(line.size()), line.data());
}

const DeviceConfig& deviceConfig() {
    auto& config = processConfig();
    if (!config) config = loadDeviceConfig(warnOnStderr);
    return *config;
}

// Replaces the value in place, so references obtained from deviceConfig() see the new settings.
void setDeviceConfig(DeviceConfig config) { processConfig() = std::move(config); }

} // namespace eng
