#pragma once
// The coin purse: every change to the stored coin count goes through here.
#include "engine/store/SettingsStore.h"

namespace game {

/// Adds `delta` (negative to spend) to "totalcoins" at once, saturating at the 32-bit
/// limits instead of wrapping (addToCounter, StoredCounter.h). Returns the new total.
int addCoins(eng::SettingsStore& store, long long delta);

} // namespace game
