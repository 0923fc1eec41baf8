/*
 * Loads a stored float into a slider, then writes back only when the two differ.
 */
#include "game/menus/StoredSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/store/SettingsStore.h"

namespace game {

void StoredSlider::start() {
    if (!slider) return;
    const float v = store().getFloat(key, fallback);
    // A value corrected here is stored by the next lateUpdate, since it differs.
    slider->value = std::isfinite(v) ? std::clamp(v, slider->minValue, slider->maxValue) : fallback;
}

void StoredSlider::lateUpdate() {
    if (!slider) return;
    if (store().getFloat(key, fallback) != slider->value) store().setFloat(key, slider->value);
}

} // namespace game
