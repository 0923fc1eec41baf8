/*
 * Keeps one interstitial in hand: a request replaces it and starts loading, and showing does
 * nothing until it reports itself loaded. An ad still loading when ShowAd runs is therefore
 * dropped for a new one.
 */
#include "game/ads/GAds.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/device/DeviceConfig.h"

namespace game {

void GAds::start() {
    const eng::Screen& screen = engine().screen();
    TheScreenResolution = eng::Vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
    log().debug("Screen resolution (" + std::to_string(screen.width) + ", " + std::to_string(screen.height) + ")");
    // Only the height counts: 900 pixels give a factor of 2.
    ScreenScaleFactor = TheScreenResolution.y / 450.0f;
    if (TheCanvas) TheCanvas->scaleFactor = ScreenScaleFactor;
    // Filled before the request below, which hands it to the service.
    if (MyAppId.empty()) MyAppId = eng::deviceConfig().interstitialAdUnit;
    RequestIntertisial();
}

void GAds::ShowAd() {
    ShowIntertisial();
    RequestIntertisial();
}

void GAds::ShowIntertisial() {
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void GAds::RequestIntertisial() {
    eng::InterstitialService* service = engine().interstitials();
    if (!service) {
        interstitial.reset(); // no ad backend in this build: nothing to show
        return;
    }
    interstitial = service->create(MyAppId);
    if (interstitial) interstitial->load();
}

} // namespace game
