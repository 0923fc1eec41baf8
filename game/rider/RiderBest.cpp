/*
 * Runs as a coroutine that waits between showing and hiding the banner; banner and thenPanel are
 * by-value parameters, so they last across the wait.
 */
#include "game/rider/RiderBest.h"

namespace game::rider {

eng::Routine newBestBanner(const RiderParts& p, eng::ObjectRef banner, std::string shownScore,
                           std::function<void()> thenPanel) {
    common::show(p.PauseTheGame, false);
    common::show(banner, true);
    common::setText(p.BestDistanceText, 1, shownScore);
    co_await eng::Wait{2.0f};
    common::show(banner, false);
    thenPanel();
}

} // namespace game::rider
