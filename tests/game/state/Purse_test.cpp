/*
 * Checks that adding to the stored coin total clamps at the limits of a 32-bit integer instead of
 * wrapping, and that a missing total counts as zero.
 */
#include "game/state/Purse.h"

#include "engine/store/MemoryStore.h"
#include "game/state/StoredKeys.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

TEST(Purse, AddsAndSaturatesAtTheIntegerLimits) {
    struct Case {
        int start;
        long long delta;
        int expected;
    };
    // INT32_MAX - 5 plus 5 lands exactly on the limit, while plus 30000 is cut back to it. The
    // LLONG rows use deltas far outside the int range, which must not be narrowed before the sum
    // is clamped.
    const Case cases[] = {
        {0, 300, 300},
        {500, -300, 200},
        {10, -10, 0},
        {INT32_MAX - 5, 5, INT32_MAX},
        {INT32_MAX - 5, 30000, INT32_MAX},
        {INT32_MAX, 1, INT32_MAX},
        {INT32_MIN + 5, -100, INT32_MIN},
        {0, LLONG_MAX, INT32_MAX},
        {0, LLONG_MIN, INT32_MIN},
        {INT32_MIN, LLONG_MAX, INT32_MAX},
        {INT32_MAX, LLONG_MIN, INT32_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.delta));
        eng::MemoryStore store;
        store.setInt(game::keys::kTotalCoins, c.start);
        // The returned total and the stored one must agree, so callers can show the result without
        // reading it back.
        EXPECT_EQ(game::addCoins(store, c.delta), c.expected);
        EXPECT_EQ(store.getInt(game::keys::kTotalCoins), c.expected);
    }
}

TEST(Purse, AnAbsentPurseStartsAtZero) {
    eng::MemoryStore store;
    EXPECT_EQ(game::addCoins(store, 30), 30);
    EXPECT_EQ(store.getInt(game::keys::kTotalCoins), 30);
}

} // namespace
