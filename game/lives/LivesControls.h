#pragma once
// The look of the lives controls (the menu's corner and the arena's MORE LIVES panel): a
// control that would do nothing says so instead of doing it silently. At full lives the
// buy-a-life and video buttons grey out and the reason label reads "LIVES FULL" (no mode
// spends a life, so more lives would be lost); short of the price the buy button greys and
// the label reads "NEED 300 COINS". The count they change reads "n / 10" (after
// `countPrefix`). Followed every frame after the per-frame steps, from the stored "energy"
// and "totalcoins"; the operations behind the buttons are unchanged.
#include <string>

#include "engine/components/Button.h"
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

/// Greys the lives buttons that would do nothing, says why, and shows the lives count.
class LivesControls : public eng::Behaviour {
public:
    eng::Ref<eng::Button> buy;   ///< buys one life for 300 coins
    eng::Ref<eng::Button> video; ///< a rewarded video for five lives
    eng::Ref<eng::Label> reason; ///< why a greyed button does nothing (empty when none is)
    eng::Ref<eng::Label> count;  ///< the lives count, or none
    std::string countPrefix;     ///< put before "n / 10" ("LIVES " or nothing)

    void lateUpdate() override;

    /// What the reason label says for a lives count and a purse ("" when both buttons work).
    [[nodiscard]] static std::string reasonText(int lives, int coins);
};

} // namespace game
