#pragma once
// The hands of an autopilot: it presses, holds and releases the scene's on-screen buttons,
// found by name, as a player's thumbs would. Nothing is pressed that does not accept input.
#include <string_view>

#include "engine/components/Button.h"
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

} // namespace game::autopilot
