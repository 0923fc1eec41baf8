/*
 * Measures how long the target has been shown and works out its offset afresh from the place noted
 * at start, so no error builds up over frames. Hiding the target resets the clock, which makes the
 * move play again.
 */
#include "game/interface/SlideIn.h"

#include <algorithm>

#include "engine/components/UiRect.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace game {

void SlideIn::start() {
    if (auto* r = target ? target->get<eng::UiRect>() : nullptr) place_ = r->offset;
}

void SlideIn::lateUpdate() {
    auto* r = target ? target->get<eng::UiRect>() : nullptr;
    if (!r) return;
    if (!target->activeInHierarchy()) shownFor_ = 0.0f;
    else shownFor_ += time().unscaledDeltaTime;
    const bool still = engine().interfaceSettings().reducedMotion; // on its place at once
    // With delay 0.2 and duration 0.4, 0.4 seconds shown gives f 0.5 and eased 0.875, leaving an
    // eighth of from.
    const float f = duration > 0.0f && !still ? std::clamp((shownFor_ - delay) / duration, 0.0f, 1.0f) : 1.0f;
    const float eased = 1.0f - (1.0f - f) * (1.0f - f) * (1.0f - f); // fast in, gentle landing
    r->offset = place_ + from * (1.0f - eased);
}

} // namespace game
