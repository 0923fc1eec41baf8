/*
 * Counts a race in on scene time, keeping the held behaviours disabled until go() enables them
 * once and records the time that later hides the "GO!" text.
 */
#include "game/levels/RaceCountdown.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/common/RefActions.h"

namespace game::levels {

void RaceCountdown::hold(eng::Behaviour& b) {
    b.setEnabled(false);
    held_.emplace_back(&b);
}

void RaceCountdown::start() { engine().time().timeScale = 1.0f; }

void RaceCountdown::update() {
    const double now = time().sceneTime;
    if (!isGo()) {
        // Rounding up shows 3 at 0.4 s (2.6 left) and 1 at 2.0 s; at 3.0 s go() runs, so 0 is not
        // shown.
        if (now >= kCountdownSeconds) go();
        else common::setText(CountText, std::to_string(static_cast<int>(std::ceil(kCountdownSeconds - now))));
        return;
    }
    if (now - goAt_ >= kGoShownSeconds) common::showObjectOf(CountText, false);
}

void RaceCountdown::go() {
    goAt_ = time().sceneTime;
    for (const auto& b : held_)
        if (b) b->setEnabled(true);
    common::setText(CountText, "GO!");
    common::show(TitleCard, false);
}

} // namespace game::levels
