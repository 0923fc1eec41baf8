/*
 * Compares the screen's sides each frame and touches the card only when its state has to change.
 */
#include "game/interface/TurnDeviceNotice.h"

#include "engine/core/Engine.h"
#include "game/common/RefActions.h"

namespace game {

// A square screen or a zero width is not portrait.
bool isPortrait(int width, int height) { return width > 0 && height > width; }

void TurnDeviceNotice::lateUpdate() {
    const eng::Screen& screen = engine().screen();
    const bool portrait = isPortrait(screen.width, screen.height);
    if (card && card->activeSelf() != portrait) common::show(card, portrait);
}

} // namespace game
