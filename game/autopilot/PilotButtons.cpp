/*
 * Buttons are looked up by name at each press or tap, and one that is missing or not accepting is
 * left alone. The ad waiter sums real time per overlay object and then taps through the same
 * lookup.
 */
#include "game/autopilot/PilotButtons.h"

#include "engine/core/Scene.h"

namespace game::autopilot {

namespace {

eng::Button* findAccepting(eng::Scene& scene, std::string_view name) {
    eng::GameObject* o = scene.find(name);
    eng::Button* b = o ? o->get<eng::Button>() : nullptr;
    return b && b->accepting() ? b : nullptr;
}

} // namespace

void HeldButton::set(eng::Scene& scene, bool on) {
    if (on == held_) return;
    if (on) {
        eng::Button* b = findAccepting(scene, name_);
        // held_ stays false here, so a caller that repeats set(true) tries again until the button
        // accepts.
        if (!b) return;
        button_ = b;
        held_ = true;
        b->press();
    } else {
        held_ = false;
        if (eng::Button* b = button_.get()) b->release();
        button_ = nullptr;
    }
}

bool tapButton(eng::Scene& scene, std::string_view name) {
    eng::Button* b = findAccepting(scene, name);
    if (!b) return false;
    b->tap();
    return true;
}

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
    // With a delay of 1 and steps of 0.5, the third call taps; seconds_ keeps growing, so later
    // calls tap again while the overlay stays.
    if (seconds_ >= delaySeconds) tapButton(scene, close);
    return true;
}

} // namespace game::autopilot
