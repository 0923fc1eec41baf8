#pragma once
// A local interstitial backend (there is no ad network): an ad loads after a delay of real
// frame time and, when shown, covers the screen with a placeholder the player closes.
//
// The overlay is an object tree made in the current scene: "AdOverlay" (full-screen Image
// on a high interface layer) with the children "AdTitle" (Label "Advertisement") and
// "AdCloseButton" (Button; a click destroys the overlay). In headless mode a shown ad is
// closed at once and no overlay is made. Every show is counted.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdServices.h"
#include "engine/core/GameObject.h"

namespace eng {

class Engine;

/// The interface layer of ad overlays: above everything the game draws.
inline constexpr int kAdOverlayLayer = 10000;

class SimulatedInterstitials : public InterstitialService {
public:
    struct Options {
        /// Real seconds from load() until the ad reports loaded (0: loaded at once).
        float loadSeconds = 2.0f;
        /// Shown ads close at once and make no overlay.
        bool headless = false;
    };

    /// Drives loading from a frame hook of `engine`; the hook does nothing once this is gone.
    SimulatedInterstitials(Engine& engine, Options options);
    ~SimulatedInterstitials() override;

    std::shared_ptr<InterstitialAd> create(std::string_view adUnitId) override;

    /// Ads shown so far.
    [[nodiscard]] int shows() const;
    /// Ad-unit identifiers of the ads shown, in order.
    [[nodiscard]] const std::vector<std::string>& shownUnits() const;
    /// Ads created so far.
    [[nodiscard]] int created() const;
    /// The overlay now on screen, or empty.
    [[nodiscard]] ObjectRef overlay() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace eng
