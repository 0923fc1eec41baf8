/*
 * Each start hides the prompt, counts down a number kept in the settings store, and shows the
 * prompt again if the count has run out and the device is online. The two buttons write a new
 * count, which later starts take up.
 */
#include "game/ads/ShowAd.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceConfig.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {

constexpr std::string_view kRatedCounter = "100000";

/// The whole text as a 32-bit decimal integer; throws std::invalid_argument otherwise.
std::int32_t parseCounter(const std::string& text) {
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that does not fit, so "12a" is caught by the end check
    // and a number beyond 32 bits by the error code.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("rate counter is not a decimal integer: \"" + text + "\"");
    return value;
}

} // namespace

void ShowAd::start() {
    if (TheURl.empty()) TheURl = eng::deviceConfig().storePageUrl;
    showAPIRaterFinalX();
}

void ShowAd::showAPIRaterFinalX() {
    raterObj = eng::ObjectRef(scene().findIncludingHidden("Canvas/TheAd"));
    if (raterObj) raterObj->setActive(false);
    showAPIRateFinal();
}

void ShowAd::showAPIRateFinal() {
    try {
        // The counter comes first, so starts made offline count too.
        if (canShowRateIt() && checkNetworkAvailability()) rateAppShow();
    } catch (const std::exception&) {
        // A malformed counter: no prompt, nothing written (the same on every start).
    }
}

bool ShowAd::canShowRateIt() {
    // The first start only writes the count. With 2, the second start stores 1 and the third is
    // due.
    if (store().getString(keys::kFirstTimeRater) != "no") {
        store().setString(keys::kFirstTimeRater, "no");
        store().setString(keys::kCounterRater, std::to_string(initialLaunchCount));
        return false;
    }
    const long long c = static_cast<long long>(parseCounter(store().getString(keys::kCounterRater))) - 1;
    // Nothing is written once due, so the prompt stays due at each start until a button resets the
    // count.
    if (c < 1) return true;
    store().setString(keys::kCounterRater, std::to_string(c));
    return false;
}

void ShowAd::rateAppShow() {
    if (raterObj) raterObj->setActive(true);
}

void ShowAd::btnRatingRateIt() {
    store().setString(keys::kCounterRater, kRatedCounter);
    engine().urlOpener().open(getRateURL());
    if (raterObj) raterObj->setActive(false);
}

void ShowAd::btnRatingRemindMeLater() {
    store().setString(keys::kCounterRater, std::to_string(remindLaterLaunchCount));
    if (raterObj) raterObj->setActive(false);
}

std::string ShowAd::getRateURL() const { return TheURl; }

bool ShowAd::checkNetworkAvailability() const { return engine().reachability().online(); }

} // namespace game
