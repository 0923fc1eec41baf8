#pragma once
// An on-screen button. Press and release are separate events (steering buttons are held);
// a click is a release over the button. Nothing fires while not interactable or hidden.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Button : public Component {
public:
    using Action = std::function<void()>;

    bool interactable = true;
    /// Not interactable because it is the current choice (the open tab): drawn lit and
    /// underlined instead of greyed. Input is refused all the same.
    bool showsCurrent = false;
    Vec4 color{0.15f, 0.15f, 0.2f, 0.85f};
    /// Caption drawn on the button (a child label may be used instead).
    std::string caption;
    /// Name of a built-in icon drawn on the button ("left", "right", "pause"...), or empty.
    std::string icon;
    /// Esc or a gamepad's B presses it while it can be reached: a dialog's way back
    /// ("LATER", "KEEP RIDING", "RESUME", "BACK"; engine/ui/MenuFocus.h).
    bool answersBack = false;

    std::vector<Action> onPress, onRelease, onClick;

    void bindPress(Action a) { onPress.push_back(std::move(a)); }
    void bindRelease(Action a) { onRelease.push_back(std::move(a)); }
    void bindClick(Action a) { onClick.push_back(std::move(a)); }

    /// Pointer went down on the button.
    void press();
    /// Pointer went up after a press (anywhere).
    void release();
    /// Pointer went up over the button after pressing it.
    void click();
    /// Press, release and click in a row (a tap).
    void tap() {
        press();
        release();
        click();
    }
    /// Whether the pointer is holding this button down (the front end draws it pressed).
    [[nodiscard]] bool held() const { return held_; }
    /// Accepts input now: interactable, enabled and on a shown object.
    [[nodiscard]] bool accepting() const;

private:
    void fire(const std::vector<Action>& actions);
    bool held_ = false;
};

} // namespace eng
