#pragma once
// Reading a stored float that a damaged or hand-edited save may have left as NaN or an
// infinity: no score compares greater than NaN, so a NaN best score would never be beaten.
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

#include <string_view>

namespace game {

/// The stored float `key`, or `fallback` when it holds NaN or an infinity. Such a value is
/// replaced by `fallback` in the store at once, with one line on `log`, so the line is given
/// once and not on every read.
float finiteFloat(eng::SettingsStore& store, eng::Log& log, std::string_view key, float fallback = 0.0f);

} // namespace game
