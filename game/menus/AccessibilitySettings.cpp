/*
 * Treats the save as the source of the settings: a button press writes the store, then
 * applyAccessibility rebuilds the engine's interface settings from it, so the write has to come
 * first. The captions are read from the store each frame and so also follow a change made
 * elsewhere.
 */
#include "game/menus/AccessibilitySettings.h"

#include <array>

#include "engine/components/Label.h"
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {

// Both tables are indexed by the stored size, so their order must match and a new size needs an
// entry in each.
constexpr std::array<float, kTextSizes> kTextScales{1.0f, 1.25f, 1.5f};
constexpr std::array<const char*, kTextSizes> kTextSizeNames{"TEXT SIZE: NORMAL", "TEXT SIZE: LARGE",
                                                             "TEXT SIZE: LARGER"};

int storedTextSize(const eng::SettingsStore& store) {
    const int v = store.getInt(keys::kTextSize);
    return v >= 0 && v < kTextSizes ? v : 0;
}

bool storedOn(const eng::SettingsStore& store, std::string_view key) { return store.getInt(key) == 1; }

// Anything but 1 counts as off, so a stored 2 turns into 1 and then alternates between 0 and 1.
void toggle(eng::SettingsStore& store, std::string_view key) { store.setInt(key, storedOn(store, key) ? 0 : 1); }

} // namespace

float textScaleFor(int storedSize) {
    return storedSize >= 0 && storedSize < kTextSizes ? kTextScales[static_cast<std::size_t>(storedSize)] : 1.0f;
}

eng::InterfaceSettings storedInterfaceSettings(const eng::SettingsStore& store) {
    eng::InterfaceSettings s;
    s.textScale = textScaleFor(storedTextSize(store));
    s.leftHanded = storedOn(store, keys::kLeftHanded);
    s.reducedMotion = storedOn(store, keys::kReducedMotion);
    return s;
}

// Replaces the whole settings object, so a field that storedInterfaceSettings does not set goes
// back to its default.
void applyAccessibility(eng::Engine& engine) { engine.interfaceSettings() = storedInterfaceSettings(engine.store()); }

void AccessibilityToggles::NextTextSize() {
    // Steps 0, 1, 2 and back to 0; a stored 7 reads as 0 and so becomes 1.
    store().setInt(keys::kTextSize, (storedTextSize(store()) + 1) % kTextSizes);
    applyAccessibility(engine());
}

void AccessibilityToggles::ToggleLeftHanded() {
    toggle(store(), keys::kLeftHanded);
    applyAccessibility(engine());
}

void AccessibilityToggles::ToggleReducedMotion() {
    toggle(store(), keys::kReducedMotion);
    applyAccessibility(engine());
}

void AccessibilityToggles::update() {
    common::setText(textSizeCaption, kTextSizeNames[static_cast<std::size_t>(storedTextSize(store()))]);
    common::setText(leftHandedCaption, storedOn(store(), keys::kLeftHanded) ? "LEFT-HANDED: ON" : "LEFT-HANDED: OFF");
    common::setText(reducedMotionCaption,
                    storedOn(store(), keys::kReducedMotion) ? "REDUCED MOTION: ON" : "REDUCED MOTION: OFF");
}

} // namespace game
