#pragma once
// Every fact about the eight bikes, by bike index (the stored key "select"): what the shop
// shows and charges, how fast each rider goes on it in a wheelie, and the rewinds a run on
// it grants. The behaviours keep their own names for these values and read them here.
// Bike 1 is free and always owned; whether another bike is owned is its "<N>bought" key
// (keys::kBought in StoredKeys.h).
#include <array>
#include <cstdint>
#include <string_view>

namespace game {

/// One bike.
struct Bike {
    std::string_view name;        ///< the model's name (models::bike builds the same index)
    std::string_view shownName;   ///< what the shop and the house ads call it
    std::string_view priceLabel;  ///< the shop's price text; "FREE" for bike 1
    std::int32_t price;           ///< coins; 0 for the free bike
    float speedRating;            ///< the shop's speed bar value (display only)
    std::string_view rewindLabel; ///< the shop's rewind text (display only: bike 7 says X5, grants 4)
    float wheelieBoostSpeed;      ///< the endless rider's speed value in a wheelie boost
    std::int32_t rewindsPerRun;   ///< rewinds an endless run on this bike grants
    float duelWheelieSpeed;       ///< the duel rider's speed value in a wheelie
    float riderLift;              ///< the rider figure's seat height on this model, less the usual 0.8
};

inline constexpr int kBikeCount = 8;

/// The bike that is free and always owned.
inline constexpr std::int32_t kFreeBike = 1;

inline constexpr std::array<Bike, kBikeCount> kBikes{{
    {"sport", "THUNDERBOLT", "25000", 25000, 130.0f, "REWIND X6", 130.0f, 6, 10.0f, 0.04f},
    {"chopper", "DUSTY", "FREE", 0, 70.0f, "REWIND X1", 70.0f, 1, 7.0f, -0.08f},
    {"dirt", "MUD HOPPER", "1500", 1500, 80.0f, "REWIND X1", 80.0f, 1, 8.0f, 0.1f},
    {"scooter", "ZIPPY", "4500", 4500, 90.0f, "REWIND X2", 90.0f, 2, 9.0f, -0.04f},
    {"cruiser", "BOULEVARD", "7300", 7300, 95.0f, "REWIND X3", 95.0f, 3, 9.0f, -0.08f},
    {"superbike", "RED FURY", "8000", 8000, 100.0f, "REWIND X3", 100.0f, 3, 9.0f, 0.04f},
    {"cafe racer", "CAFE ACE", "13000", 13000, 105.0f, "REWIND X4", 105.0f, 4, 9.0f, 0.0f},
    {"neon hyper", "NEON GHOST", "20000", 20000, 110.0f, "REWIND X5", 110.0f, 4, 9.0f, 0.02f},
}};

/// The bike at a stored "select" value, or nullptr outside 0..7 (no bike shown, speeds
/// and rewinds left as they are).
[[nodiscard]] constexpr const Bike* bikeAt(std::int64_t select) {
    return select >= 0 && select < kBikeCount ? &kBikes[static_cast<std::size_t>(select)] : nullptr;
}

} // namespace game
