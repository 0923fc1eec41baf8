#pragma once
// The hands of an autopilot: it presses, holds and releases the scene's on-screen buttons,
// found by name, as a player's thumbs would, and waits out ads before closing them. Nothing
// is pressed that does not accept input.
#include <string_view>

#include "engine/components/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

namespace game::autopilot {

/// One button held down across frames.
class HeldButton {
public:
    explicit HeldButton(std::string_view name) : name_(name) {}
    /// Presses (on) or releases (off) it; a press that the button refuses does nothing.
    void set(eng::Scene& scene, bool on);
    /// Lets go without looking at the scene (a new scene, an ad over the screen).
    void release();
    [[nodiscard]] bool held() const { return held_; }

private:
    std::string_view name_;
    eng::Ref<eng::Button> button_;
    bool held_ = false;
};

/// Taps the named button if it accepts input; false when it is missing or refuses.
bool tap(eng::Scene& scene, std::string_view name);
/// An ad overlay of engine/ads covers the screen.
[[nodiscard]] bool adShowing(const eng::Scene& scene);

/// Waits out ad overlays ("AdOverlay/AdCloseButton", "VideoOverlay/VideoSkipButton") as a
/// player does: each is closed or skipped once it has been up a short pause of real time.
class AdWaiter {
public:
    /// Closes or skips an overlay once it has been up `delaySeconds` of real time; true
    /// while one covers the screen (the autopilot touches nothing else then).
    bool handle(eng::Scene& scene, float realSeconds, float delaySeconds);
    void reset() {
        ad_ = {};
        seconds_ = 0.0f;
    }

private:
    eng::ObjectRef ad_;
    float seconds_ = 0.0f;
};

} // namespace game::autopilot
