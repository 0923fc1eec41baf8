#pragma once
// A local interstitial backend (there is no ad network): an ad loads after a delay of real
// frame time and, when shown, covers the screen with what a game shows when no network ad
// is there: a house ad, one of the game's own creatives in turn, which the player closes.
// With `noFill` every request goes unanswered (no ad ever loads), as a network with no ad
// to give would. Like a network's frequency cap, once an ad has been shown no ad reports
// loaded again until `minIntervalSeconds` of play have passed: real frame time, not
// counting the time the shown ad is waiting to go up or on screen.
//
// The overlay is an object tree made in the current scene, `showDelaySeconds` of real time
// after the show (so the moment that led to it is seen first; a scene load in between
// drops it): "AdOverlay" (full-screen dim Image on a high interface layer) holding
// "AdCard" with "AdTag" ("AD"), "AdTitle" and "AdLine" (the creative's texts), and
// "AdCloseButton" (Button, a thumb-sized 76 reference pixels; a click destroys the
// overlay). In headless mode a shown ad is closed at once and no overlay is made. Every
// show is counted when it is asked for.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;

/// The interface layer of ad overlays: above everything the game draws.
inline constexpr int kAdOverlayLayer = 10000;
/// Side of the overlay's close button in reference pixels (about 11 mm on a 6.5" phone).
inline constexpr float kAdCloseSize = 76.0f;

/// One house-ad creative: what the game advertises of its own.
struct HouseAd {
    std::string title;                     ///< the headline, a few words
    std::string line;                      ///< one line under it
    Vec4 accent{0.98f, 0.74f, 0.1f, 1.0f}; ///< the card's rim and headline colour
};

class SimulatedInterstitials : public InterstitialService {
public:
    struct Options {
        /// Real seconds from load() until the ad reports loaded (0: loaded at once).
        float loadSeconds = 2.0f;
        /// Shown ads close at once and make no overlay.
        bool headless = false;
        /// Requests are never filled: no ad ever reports loaded.
        bool noFill = false;
        /// Real seconds from show() until the overlay is on screen.
        float showDelaySeconds = 0.0f;
        /// Real seconds of play after a shown ad before any ad reports loaded (0: no cap).
        float minIntervalSeconds = 0.0f;
    };

    /// Drives loading from a frame hook of `engine`; the hook does nothing once this is gone.
    SimulatedInterstitials(Engine& engine, Options options);
    ~SimulatedInterstitials() override;

    std::shared_ptr<InterstitialAd> create(std::string_view adUnitId) override;

    /// The creatives the overlay shows, one per show in turn (none: a plain card).
    void setHouseAds(std::vector<HouseAd> ads);

    /// Ads shown so far.
    [[nodiscard]] int shows() const;
    /// Ad-unit identifiers of the ads shown, in order.
    [[nodiscard]] const std::vector<std::string>& shownUnits() const;
    /// Ads created so far.
    [[nodiscard]] int created() const;
    /// Seconds of play left before an ad may report loaded again (0: none to wait).
    [[nodiscard]] float capSecondsLeft() const;
    /// The overlay now on screen, or empty.
    [[nodiscard]] ObjectRef overlay() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace eng
