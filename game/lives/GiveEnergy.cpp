/*
 * Counts the whole refill intervals since the stamped drop from full and writes the store once
 * they and the stored lives reach 10. update() reloads livesLeft from the store each frame, so the
 * store carries the count between frames and keeps its value until the full refill is due.
 * getAmountOfLives combines the two fields update() leaves behind.
 */
#include "game/lives/GiveEnergy.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace game {

const GiveEnergy::Ticks GiveEnergy::newLifeInterval = std::chrono::duration_cast<Ticks>(std::chrono::seconds(5));

const GiveEnergy::LocalTime GiveEnergy::kMinLocalTime =
    std::chrono::time_point_cast<Ticks>(std::chrono::local_days{std::chrono::year{1} / std::chrono::January / 1});

GiveEnergy::LocalTime GiveEnergy::localNow() const {
    const auto now = engine().clock().now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    long offsetSeconds = 0;
    // If the conversion fails the offset stays 0 and the result is UTC. A zone one hour ahead
    // gives 3600, which moves the count on by one hour of ticks.
    if (localtime_r(&t, &local)) offsetSeconds = local.tm_gmtoff;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(now.time_since_epoch()) +
                            std::chrono::duration_cast<Ticks>(std::chrono::seconds(offsetSeconds));
    return LocalTime(sinceEpoch);
}

void GiveEnergy::update() {
    livesLeft = store().getInt(keys::kEnergy);
    if (livesLeft > 9) return;
    const Ticks elapsed = localNow() - lostLifeTimeStamp;
    // Rounds down rather than towards zero: 12 s gives 2 intervals, while a clock set back by 1 s
    // gives -1, not 0.
    const double intervals = std::floor(std::chrono::duration<double>(elapsed).count() /
                                        std::chrono::duration<double>(newLifeInterval).count());
    // The range is checked before the cast, since converting a double that does not fit the
    // integer is undefined. From the default stamp to a present-day date there are over 12 billion
    // intervals, so that case takes the else branch.
    if (intervals >= static_cast<double>(std::numeric_limits<std::int32_t>::min()) &&
        intervals <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        amountOfIntervalsPassed = static_cast<std::int32_t>(intervals);
    else livesLeft = MAX_LIVES; // too many intervals to count: the lives are full
    // Summed in 64 bits: a count near the 32-bit limit must not wrap below 10.
    if (static_cast<std::int64_t>(amountOfIntervalsPassed) + livesLeft >= MAX_LIVES) {
        // With 7 lives stored, 3 intervals (15 s) reach this point; with 2 the store stays at 7.
        livesLeft = MAX_LIVES;
        store().setInt(keys::kEnergy, MAX_LIVES);
    }
    log().debug("it's been " + spanText(elapsed) + " since lives dropped from full (now " + std::to_string(livesLeft) +
                "). " + std::to_string(amountOfIntervalsPassed) +
                " reloads passed. Lives Left: " + std::to_string(getAmountOfLives()));
}

std::int32_t GiveEnergy::getAmountOfLives() const {
    const std::int64_t sum = static_cast<std::int64_t>(livesLeft) + amountOfIntervalsPassed;
    return sum < MAX_LIVES ? static_cast<std::int32_t>(sum) : MAX_LIVES;
}

void GiveEnergy::lostLife() {
    // Tested before the decrement, so going from 10 to 9 sets the stamp and going from 9 to 8
    // keeps it.
    if (livesLeft == MAX_LIVES) lostLifeTimeStamp = localNow();
    --livesLeft;
}

// A span of 90061.5 s reads "1.01:01:01.5000000"; the day part is left out at 0 days, and the
// fraction when it is zero.
std::string GiveEnergy::spanText(Ticks span) {
    const bool negative = span < Ticks::zero();
    // The magnitude as unsigned ticks (the most negative span has no positive twin).
    const auto raw = span.count();
    const std::uint64_t ticks = negative ? 0 - static_cast<std::uint64_t>(raw) : static_cast<std::uint64_t>(raw);
    constexpr std::uint64_t perSecond = 10'000'000;
    const std::uint64_t fraction = ticks % perSecond;
    const std::uint64_t totalSeconds = ticks / perSecond;
    const std::uint64_t days = totalSeconds / 86400;
    const unsigned hours = static_cast<unsigned>(totalSeconds / 3600 % 24);
    const unsigned minutes = static_cast<unsigned>(totalSeconds / 60 % 60);
    const unsigned seconds = static_cast<unsigned>(totalSeconds % 60);
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%s", negative ? "-" : "");
    if (days > 0)
        n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "%llu.",
                           static_cast<unsigned long long>(days));
    n += std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), "%02u:%02u:%02u", hours, minutes, seconds);
    if (fraction > 0)
        std::snprintf(buf + n, sizeof buf - static_cast<std::size_t>(n), ".%07llu",
                      static_cast<unsigned long long>(fraction));
    return buf;
}

} // namespace game
