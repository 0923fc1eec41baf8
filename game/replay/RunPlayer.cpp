/*
 * Feeds a recording into a scene by two routes: read answers the rider with recorded controls, and
 * poll replays the recorded taps and slider moves. Both number frames from the engine count that
 * attach saves, so attach has to come before the scene's first frame. The tap index and the
 * playback only move forward, so one player serves one ride.
 */
#include "game/replay/RunPlayer.h"

#include "engine/components/Button.h"
#include "engine/components/Slider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/replay/RiderOfScene.h"
#include "game/replay/RunRecorder.h"

namespace game::replay {

bool RunPlayer::attach(eng::Scene& scene) {
    if (attached_) return false; // the recorded run is the first; later scenes ride as they are
    rider::RiderControl* control = riderControlIn(scene);
    if (!control) return false;
    control->setSource(this);
    holdKeptButtons(scene);
    attached_ = true;
    engine_ = &scene.engine();
    firstFrame_ = engine_->time().frameCount;
    return true;
}

std::uint32_t RunPlayer::frameNow() const {
    const std::uint64_t now = engine_ ? engine_->time().frameCount : firstFrame_;
    // The first frame after attach is 0: with firstFrame_ at 100, a count of 101 gives 0 and 103
    // gives 2. A count still at 100 also gives 0, which keeps the unsigned subtraction from
    // wrapping.
    return now > firstFrame_ ? static_cast<std::uint32_t>(now - firstFrame_ - 1) : 0;
}

rider::ControllerState RunPlayer::read(const eng::Input&) {
    shown_ = ridden(playback_.at(frameNow()));
    return shown_;
}

void RunPlayer::poll(eng::Engine& engine) {
    eng::Scene* scene = engine.scene();
    if (!attached_ || !scene) return;
    const std::uint32_t frame = frameNow();
    while (nextTap_ < recording_.taps.size() && recording_.taps[nextTap_].frame <= frame) {
        const ButtonTap& tap = recording_.taps[nextTap_++];
        // A tap whose frame has already gone by is passed over, not applied late.
        if (tap.frame != frame) continue;
        if (const std::optional<SliderMove> move = sliderMove(tap.button)) {
            eng::GameObject* o = scene->findIncludingHidden(move->slider);
            if (eng::Slider* s = o ? o->get<eng::Slider>() : nullptr) s->value = move->value;
            continue;
        }
        eng::GameObject* o = scene->find(tap.button);
        eng::Button* b = o ? o->get<eng::Button>() : nullptr;
        if (!b) continue;
        // Opened just long enough for accepting() to judge it and tap() to run, then shut to the
        // viewer again.
        b->interactable = true; // for the recording's own tap
        if (b->accepting()) b->tap();
        b->interactable = false;
    }
}

void RunPlayer::holdKeptButtons(eng::Scene& scene) {
    for (eng::Button* b : scene.all<eng::Button>())
        if (tapChangesTheRun(b->object().name())) b->interactable = false;
    for (eng::Slider* s : scene.all<eng::Slider>()) s->interactable = false;
}

} // namespace game::replay
