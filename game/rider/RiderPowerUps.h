#pragma once
// Pickups and power-ups shared by the riders that collect them (endless and duel): what
// each pickup tag is worth, the speed boost and magnet routines, the magnet countdown.
// The routines work on pointers to the rider's own fields; a routine ends with its owner's
// object, so the pointers never outlive the rider.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/components/ParticleEffect.h"
#include "engine/components/Slider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class SettingsStore;
}

namespace game::rider {

/// What touching a pickup of one tag does to the run's tallies.
struct PickupEffect {
    std::string_view tag;
    bool skippedAfterCrash; ///< ignored by the rider's own volume once the run is over
    std::int32_t coins;
    std::int32_t coinsEarned; ///< bonus coins (power-ups only)
    std::int32_t score;
    float boost;    ///< added to the boost reserve (endless rider)
    bool destroys;  ///< the pickup object is removed
};

/// The pickups, in the order a trigger entry tests them.
inline constexpr std::array<PickupEffect, 5> kPickups{{
    {"disc", true, 3, 3, 10, 0.5f, true},
    {"coin", true, 1, 0, 0, 0.0f, true},
    {"speed", true, 5, 5, 110, 0.0f, true},
    {"magnet", false, 7, 7, 320, 0.0f, true},
    {"tele", false, 0, 0, 0, 0.0f, false},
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

/// The rider fields the speed boost works on.
struct SpeedBoostParts {
    eng::SettingsStore* store;
    eng::Ref<eng::ParticleEffect>* SpeedWarp;
    bool* isboost;
    bool* iswheelie;
    float* speed;
    eng::ObjectRef* SpeedOverIndicator;
    float boostSpeed;  ///< speed during the boost
    float cruiseSpeed; ///< speed when it ends
};
/// Speed lines on, "boost" = 1, wheelie released, boost speed; 3 s later cruise speed and
/// the lines stop; 1 s after that "boost" = 0 and the lines' object is hidden.
eng::Routine speedBoost(SpeedBoostParts p);

/// The rider fields the magnet works on.
struct MagnetParts {
    eng::SettingsStore* store;
    eng::Ref<eng::Slider>* TheMagnetTime;
    float* MagnetTTime;
};
/// Bar shown, "magnet" = 1; 5 s later the bar is reset to 5 and hidden, "magnet" = 0.
eng::Routine magnetTime(MagnetParts p);
/// While "magnet" is 1 the bar counts down by `dt`.
void magnetCountdown(const eng::SettingsStore& store, float& MagnetTTime, const eng::Ref<eng::Slider>& bar, float dt);

/// Hides `object` after `seconds` of game time.
eng::Routine hideAfter(eng::ObjectRef object, float seconds);

} // namespace game::rider
