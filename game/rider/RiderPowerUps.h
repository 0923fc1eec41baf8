#pragma once
// Pickups and power-ups shared by the riders that collect them (endless and duel): what
// each pickup tag is worth, the speed boost and magnet routines, the magnet countdown.
// The routines hold a copy of the rider's parts (references to its fields); a routine ends
// with its owner's object, so the references never outlive the rider.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/rider/RiderParts.h"

namespace game::rider {

/// What touching a pickup of one tag does to the run's tallies.
struct PickupEffect {
    std::string_view tag;
    std::int32_t coins;
    std::int32_t coinsEarned; ///< bonus coins (power-ups only)
    std::int32_t score;
    float boost;   ///< added to the boost reserve (endless rider)
    bool destroys; ///< the pickup object is removed
};

/// The pickups, in the order a trigger entry tests them.
inline constexpr std::array<PickupEffect, 5> kPickups{{
    {"disc", 3, 3, 10, 0.5f, true},
    {"coin", 1, 0, 0, 0.0f, true},
    {"speed", 5, 5, 110, 0.0f, true},
    {"magnet", 7, 7, 320, 0.0f, true},
    {"tele", 0, 0, 0, 0.0f, false},
}};

/// The effect of a tag, or nullptr when the tag is no pickup.
[[nodiscard]] const PickupEffect* pickupFor(std::string_view tag);

/// Adds a pickup's coins, bonus coins and score to a rider's tallies.
template <class Score>
void credit(const PickupEffect& e, std::int32_t& coins, std::int32_t& coinsEarned, Score& score) {
    coins += e.coins;
    coinsEarned += e.coinsEarned;
    score += static_cast<Score>(e.score);
}

/// A rider's speed values around a speed boost.
struct BoostSpeeds {
    float boostSpeed;  ///< speed during the boost
    float cruiseSpeed; ///< speed when it ends
};
/// Speed lines on, "boost" = 1, wheelie released, boost speed; 3 s later cruise speed and
/// the lines stop; 1 s after that "boost" = 0 and the lines' object is hidden.
eng::Routine speedBoost(RiderParts p, BoostSpeeds speeds);

/// Bar shown, "magnet" = 1; 5 s later the bar is reset to 5 and hidden, "magnet" = 0.
eng::Routine magnetTime(RiderParts p);
/// While "magnet" is 1 the bar counts down by `dt`.
void magnetCountdown(const RiderParts& p, float dt);

/// Hides `object` after `seconds` of game time.
eng::Routine hideAfter(eng::ObjectRef object, float seconds);

} // namespace game::rider
