/*
 * Detects a started sound by comparing each source's play serial with the one last seen, then
 * shows its caption and restarts the countdown.
 */
#include "game/interface/SoundCaptions.h"

#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/common/RefActions.h"

namespace game {

void SoundCaptions::start() {
    for (const eng::AudioSource* a : scene().all<eng::AudioSource>()) seen_[a] = a->playSerial();
    common::show(strip, false);
}

void SoundCaptions::lateUpdate() {
    for (const eng::AudioSource* a : scene().all<eng::AudioSource>()) {
        // A source first met here begins at 0, so a serial already above 0 counts as a start.
        std::uint32_t& last = seen_[a];
        if (a->playSerial() == last) continue;
        last = a->playSerial();
        if (a->caption.empty() || !a->isActiveAndEnabled()) continue;
        common::setText(text, a->caption);
        common::show(strip, true);
        left_ = kCaptionSeconds;
    }
    // Counting down inside the condition hides the strip once, on the frame the time runs out.
    if (left_ > 0.0f && (left_ -= time().unscaledDeltaTime) <= 0.0f) common::show(strip, false);
}

const char* captionForClip(std::string_view clip) {
    if (clip == "disc") return "DISC!";
    if (clip == "powerup") return "POWER-UP!";
    if (clip == "rewind") return "REWIND!";
    return "";
}

} // namespace game
