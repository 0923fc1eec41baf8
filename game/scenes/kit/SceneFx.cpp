/*
 * Spots a re-show by a gap in frame numbers: last run 10, now 15, plays once.
 */
#include "game/scenes/kit/SceneFx.h"

#include "engine/core/Time.h"

namespace game {

void PlayWhenShown::update() {
    const std::uint64_t frame = time().frameCount;
    if (lastFrame_ == 0 || lastFrame_ + 1 != frame) {
        if (sound) sound->play();
        if (burst) burst->play();
    }
    lastFrame_ = frame;
}

} // namespace game
