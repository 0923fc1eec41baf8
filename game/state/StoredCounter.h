#pragma once
// Stored counters (coins, lives, kills, matches begun): every addition to one goes through
// here and stops at the 32-bit limits instead of wrapping, whatever a damaged or hand-edited
// save holds.
#include "engine/store/SettingsStore.h"

#include <string_view>

namespace game {

/// `value` + `delta`, held at the 32-bit limits.
[[nodiscard]] int saturatingAdd(int value, long long delta);

/// Adds `delta` (negative to take away) to the stored int `key` at once, saturating at the
/// 32-bit limits; an absent key counts from 0. Returns the new value.
int addToCounter(eng::SettingsStore& store, std::string_view key, long long delta);

} // namespace game
