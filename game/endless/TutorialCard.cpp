#include "game/endless/TutorialCard.h"

#include <string>

#include "engine/core/Input.h"
#include "engine/store/SettingsStore.h"
#include "game/common/KeyHints.h"
#include "game/common/RefActions.h"
#include "game/state/StoredKeys.h"

namespace game {

std::string_view tutorialSteerLine(int controls) {
    // On a desktop the steering keys tilt a virtual phone, so the keys work in both modes.
    return controls == 1 ? "Tilt the phone to change lanes (A / D tilt it here)"
                         : "Hold the arrows (or A / D) to change lanes";
}

std::string_view tutorialSwitchCaption(int controls) {
    return controls == 1 ? "USE ARROWS INSTEAD (C)" : "USE TILT INSTEAD (C)";
}

void TutorialCard::update() {
    const int controls = static_cast<int>(store().getInt(keys::kControls));
    const bool touch = input().lastPressByTouch();
    common::setText(steerLine, common::keyHintsFor(tutorialSteerLine(controls), touch));
    common::setText(switchCaption, common::keyHintsFor(tutorialSwitchCaption(controls), touch));
}

} // namespace game
