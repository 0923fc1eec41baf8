#include "game/state/Purse.h"

#include "game/state/StoredKeys.h"

#include <cstdint>

namespace game {

int addCoins(eng::SettingsStore& store, long long delta) {
    const long long total = store.getInt(keys::kTotalCoins);
    // total is within 32 bits, so neither limit minus it can overflow.
    long long next = total;
    if (delta > INT32_MAX - total) next = INT32_MAX;
    else if (delta < INT32_MIN - total) next = INT32_MIN;
    else next = total + delta;
    store.setInt(keys::kTotalCoins, static_cast<int>(next));
    return static_cast<int>(next);
}

} // namespace game
