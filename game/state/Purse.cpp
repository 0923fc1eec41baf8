/*
 * Applies coin changes through the shared saturating counter.
 */
#include "game/state/Purse.h"

#include "game/state/StoredCounter.h"
#include "game/state/StoredKeys.h"

namespace game {

// Has no floor at zero: 100 coins with delta -150 stores -50.
int addCoins(eng::SettingsStore& store, long long delta) { return addToCounter(store, keys::kTotalCoins, delta); }

} // namespace game
