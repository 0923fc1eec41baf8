#pragma once
// The player's accessibility settings, kept in the save (StoredKeys.h: kTextSize,
// kLeftHanded, kReducedMotion; all off by default) and handed to the engine's interface
// settings at every scene load and whenever one changes: a larger text size, a
// left-handed layout of the riding buttons, and reduced motion.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Device.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
class Label;
class SettingsStore;
} // namespace eng

namespace game {

/// Text sizes the setting steps through, by stored value 0..2.
inline constexpr int kTextSizes = 3;
/// The text scale of a stored text size (1, 1.25, 1.5; anything else reads as 1).
[[nodiscard]] float textScaleFor(int storedSize);

/// The interface settings the save holds.
[[nodiscard]] eng::InterfaceSettings storedInterfaceSettings(const eng::SettingsStore& store);
/// Puts the save's settings into the engine.
void applyAccessibility(eng::Engine& engine);

/// The settings panel's three toggles: each press steps one setting, stores it and applies
/// it at once; the captions say the current values.
class AccessibilityToggles : public eng::Behaviour {
public:
    eng::Ref<eng::Label> textSizeCaption, leftHandedCaption, reducedMotionCaption;

    void NextTextSize();
    void ToggleLeftHanded();
    void ToggleReducedMotion();
    /// Keeps the captions up to date.
    void update() override;
};

} // namespace game
