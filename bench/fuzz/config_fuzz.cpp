// Fuzz target: the device configuration parser, fed arbitrary file contents. Every warning
// must be one line, every accepted value within its range.
#include "engine/device/DeviceConfig.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Unlike assert, this still stops the run when NDEBUG is defined, and libFuzzer reports the abort
// as a crash.
void check(bool ok) {
    if (!ok) std::abort();
}

bool inRange(float seconds) { return std::isfinite(seconds) && seconds >= 0.0f && seconds <= eng::kMaxConfigSeconds; }

bool plain(const std::string& text) {
    if (text.size() > eng::kMaxConfigText) return false;
    // The bytes are read as unsigned: where char is signed, those from 0x80 up would be negative,
    // fall below 0x20 and make UTF-8 text fail.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7f) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view carries its length, so a NUL byte in the input doesn't end the text early.
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    eng::DeviceConfig config;
    int warnings = 0;
    eng::parseDeviceConfig(text, "fuzz.conf", config, [&](std::string_view line) {
        ++warnings;
        check(line.find_first_of("\r\n") == std::string_view::npos);
    });
    check(warnings <= eng::kMaxConfigWarnings + 1);
    // These hold however many warnings came, even for empty input.
    check(inRange(config.interstitialLoadSeconds) && inRange(config.rewardedLoadSeconds) &&
          inRange(config.rewardedVideoSeconds) && inRange(config.interstitialMinIntervalSeconds));
    check(plain(config.interstitialAdUnit) && plain(config.storePageUrl));
    return 0;
}
