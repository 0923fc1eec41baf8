#pragma once
// The first-run tutorial card: keeps its words matching the control mode the player has
// (stored key "controls": 1 tilt, 0 the on-screen arrows), so a player steering by tilt is
// never told to hold arrows that are not on screen, and names the switch between the two.
// Keys are named only to a player who pressed one last (common/KeyHints).
// It sits on the tutorial overlay and works only while the overlay is shown.
#include <string_view>

#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// The steering line of the tutorial in control mode `controls` ("controls" 1: tilt).
[[nodiscard]] std::string_view tutorialSteerLine(int controls);
/// The caption of the tutorial's switch button: the mode it switches to.
[[nodiscard]] std::string_view tutorialSwitchCaption(int controls);

/// Rewrites the tutorial's steering line and switch caption from "controls" every frame.
class TutorialCard : public eng::Behaviour {
public:
    eng::Ref<eng::Label> steerLine;     ///< "how to steer" line
    eng::Ref<eng::Label> switchCaption; ///< caption of the switch button on the card

    void update() override;
};

} // namespace game
