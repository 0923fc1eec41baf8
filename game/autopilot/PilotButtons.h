#pragma once
// What an autopilot does with the on-screen buttons, the way a player's fingers would:
// holds named buttons down and lets them go, taps them, and waits out ad overlays
// ("AdOverlay/AdCloseButton", "VideoOverlay/VideoSkipButton") for a short pause of real
// time before closing or skipping them. Holds are forgotten when the scene changes.
#include <string_view>

#include "engine/components/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Scene;
}

namespace game::autopilot {

/// One button the autopilot may hold, by object name.
class HeldButton {
public:
    explicit HeldButton(std::string_view name) : name_(name) {}
    /// Presses (if shown and accepting) or releases the button; nothing when unchanged.
    void set(eng::Scene& scene, bool on);
    /// Lets go without touching a button that may be gone with its scene.
    void forget() { held_ = false; button_ = nullptr; }
    [[nodiscard]] bool held() const { return held_; }

private:
    std::string_view name_;
    eng::Ref<eng::Button> button_;
    bool held_ = false;
};

/// Taps the named button if it is shown and accepting; true when it did.
bool tapButton(eng::Scene& scene, std::string_view name);

/// Waits out ad overlays.
class AdWaiter {
public:
    /// Closes or skips an overlay once it has been up `delaySeconds` of real time; true
    /// while one covers the screen (the autopilot touches nothing else then).
    bool handle(eng::Scene& scene, float realSeconds, float delaySeconds);
    void reset() { ad_ = {}; seconds_ = 0.0f; }

private:
    eng::ObjectRef ad_;
    float seconds_ = 0.0f;
};

} // namespace game::autopilot
