#pragma once
// The tutorial's steering line in the words of the control mode the player has: "Hold the
// arrows" while the on-screen steering buttons show, "Tilt the phone" in tilt mode (where
// no arrows show), following "controls" as the player switches. Keys are written in
// parentheses and dropped for a player on a touch screen, as every key hint is
// (game/common/KeyHints.h).
#include <string>

#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

class SteerHintText : public eng::Behaviour {
public:
    eng::Ref<eng::Label> label; ///< the line rewritten (the object's own when empty)
    std::string buttonsText;    ///< with the on-screen steering buttons
    std::string tiltText;       ///< in tilt mode

    void update() override;

private:
    int shownTilt_ = -1, shownTouch_ = -1; ///< what the line was last written for
};

} // namespace game
