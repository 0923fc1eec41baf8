#pragma once
// The game's own advertisements, shown by the simulated interstitial service in place of a
// network ad: the endless run's two worlds, the road workshop and bikes of the shop.
#include <vector>

#include "engine/ads/SimulatedInterstitials.h"

namespace game {

/// The house-ad creatives, in the order they take turns.
[[nodiscard]] std::vector<eng::HouseAd> houseAds();

} // namespace game
