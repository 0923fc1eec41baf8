#include "game/state/StoredCounter.h"

#include <cstdint>

namespace game {

int saturatingAdd(int value, long long delta) {
    const long long from = value;
    // from is within 32 bits, so neither limit minus it can overflow.
    if (delta > INT32_MAX - from) return INT32_MAX;
    if (delta < INT32_MIN - from) return INT32_MIN;
    return static_cast<int>(from + delta);
}

int addToCounter(eng::SettingsStore& store, std::string_view key, long long delta) {
    const int next = saturatingAdd(store.getInt(key), delta);
    store.setInt(key, next);
    return next;
}

} // namespace game
