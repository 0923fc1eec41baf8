/*
 * Buttons are looked up by name and pressed only if they accept input. HeldButton keeps the
 * pressed one between calls, while AdWaiter times an overlay and then taps its close button.
 */
#include "game/autopilot/ButtonHands.h"

namespace game::autopilot {

void HeldButton::set(eng::Scene& scene, bool on) {
    if (on == held_) return;
    if (!on) {
        release();
        return;
    }
    eng::GameObject* o = scene.find(name_);
    eng::Button* b = o ? o->get<eng::Button>() : nullptr;
    // A refused press leaves held_ false, so the next call with on set tries again.
    if (!b || !b->accepting()) return;
    button_ = b;
    held_ = true;
    b->press();
}

void HeldButton::release() {
    // A null reference skips the button's own release, but the hold still ends.
    if (held_)
        if (eng::Button* b = button_.get()) b->release();
    held_ = false;
    button_ = nullptr;
}

bool tap(eng::Scene& scene, std::string_view name) {
    eng::GameObject* o = scene.find(name);
    eng::Button* b = o ? o->get<eng::Button>() : nullptr;
    if (!b || !b->accepting()) return false;
    b->tap();
    return true;
}

bool adShowing(const eng::Scene& scene) { return scene.find("AdOverlay") || scene.find("VideoOverlay"); }

bool AdWaiter::handle(eng::Scene& scene, float realSeconds, float delaySeconds) {
    const char* close = "AdOverlay/AdCloseButton";
    eng::GameObject* overlay = scene.find("AdOverlay");
    if (!overlay) {
        close = "VideoOverlay/VideoSkipButton";
        overlay = scene.find("VideoOverlay");
    }
    if (!overlay) {
        reset();
        return false;
    }
    if (ad_.get() != overlay) { // a new ad: the pause starts now
        ad_ = eng::ObjectRef(overlay);
        seconds_ = 0.0f;
        return true;
    }
    seconds_ += realSeconds;
    // seconds_ keeps its value after a tap, so a refused tap is repeated on the next call. With a
    // delay of 1 and steps of 0.25, the first tap comes on the fifth call.
    if (seconds_ >= delaySeconds) tap(scene, close);
    return true;
}

} // namespace game::autopilot
