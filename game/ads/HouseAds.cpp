/*
 * Builds the advertisement list afresh on each call, mixing fixed cards with bike cards whose
 * figures come from kBikes.
 */
#include "game/ads/HouseAds.h"

#include <string>

#include "game/common/ShownNumber.h"
#include "game/interface/Widgets.h"
#include "game/state/BikeTable.h"

namespace game {

namespace {

/// A bike of the shop: its name, wheelie speed and rewinds.
eng::HouseAd bikeAd(int index) {
    // The index is not checked, so it must lie within kBikes.
    const Bike& b = kBikes[static_cast<std::size_t>(index)];
    return {"THE " + std::string(b.shownName),
            "Wheelie boost at " + std::to_string(static_cast<int>(b.wheelieBoostSpeed)) + ", " +
                std::to_string(b.rewindsPerRun) + " rewinds a run - in the shop for " + std::string(b.priceLabel),
            interface::colors::kGold};
}

} // namespace

std::vector<eng::HouseAd> houseAds() {
    // Bikes alternate with fixed cards, also where the list wraps round. Numbers in the fixed
    // texts are literals and do not follow the game's rules.
    return {
        {"NEON NIGHT", "One ride in three takes you through the city lights", eng::Vec4(0.2f, 0.95f, 1.0f, 1.0f)},
        bikeAd(0),
        {"ROAD WORKSHOP", "Lay roads of your own and ride them: ROADS in the main menu", interface::colors::kGo},
        bikeAd(7),
        {"BEAT YOUR BEST", "A new best score pays 300 coins", interface::colors::kYellowText},
        bikeAd(3),
    };
}

} // namespace game
