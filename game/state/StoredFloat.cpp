/*
 * Passes a finite stored value through; for NaN or an infinity it logs a line, writes the fallback
 * to the store and returns that instead.
 */
#include "game/state/StoredFloat.h"

#include <cmath>
#include <string>

namespace game {

float finiteFloat(eng::SettingsStore& store, eng::Log& log, std::string_view key, float fallback) {
    const float value = store.getFloat(key, fallback);
    if (std::isfinite(value)) return value;
    log.write("stored \"" + std::string(key) + "\" was " + (std::isnan(value) ? "not a number" : "infinite") +
              "; reset to " + std::to_string(static_cast<int>(fallback)));
    store.setFloat(key, fallback);
    return fallback;
}

} // namespace game
