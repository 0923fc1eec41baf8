#pragma once
// Refills the lives count ("energy") with time: once enough whole refill intervals have
// passed since the count dropped from full, the count goes back to 10 in one step.
//
// Times are local date and time, kept as 100-nanosecond ticks so that the default time stamp
// (midnight, 1 January of year 1) can be held. Nothing in the game calls lostLife, so with
// the default stamp every count of 9 or less is refilled on the next frame.
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace game {

/// The lives refill.
class GiveEnergy : public eng::Behaviour {
public:
    /// 100-nanosecond ticks: the resolution of local time stamps and elapsed spans.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    /// A local date and time.
    using LocalTime = std::chrono::time_point<std::chrono::local_t, Ticks>;

    /// Upper bound of the lives count.
    static constexpr std::int32_t MAX_LIVES = 10;
    /// Length of one refill interval, shared by every instance.
    static const Ticks newLifeInterval;
    /// The smallest date held: midnight, 1 January of year 1.
    static const LocalTime kMinLocalTime;

    LocalTime lostLifeTimeStamp = kMinLocalTime; ///< when the count dropped from full
    std::int32_t livesLeft = MAX_LIVES;          ///< working copy of the count
    std::int32_t amountOfIntervalsPassed = 0;    ///< whole intervals since the drop

    /// Refill: back to 10 once the whole intervals since the drop plus the count reach 10;
    /// writes the refill log line whenever the count is below 10.
    void update() override;
    /// The smaller of livesLeft + amountOfIntervalsPassed and MAX_LIVES.
    [[nodiscard]] std::int32_t getAmountOfLives() const;
    /// One life lost: the working count drops by one, and a drop from full stamps the
    /// current local time. The store is not written.
    void lostLife();

    /// The current local date and time from the engine's clock.
    [[nodiscard]] LocalTime localNow() const;
    /// A signed span as days, hours, minutes, seconds and fraction: "[-][d.]hh:mm:ss[.fffffff]".
    [[nodiscard]] static std::string spanText(Ticks span);
};

} // namespace game
