#pragma once
// Menus driven by keys or a gamepad: arrows (or the D-pad) move a focus between the
// controls a click could reach now, Enter or Space (A) chooses the focused one, and Esc (B)
// presses the button of the dialog in front that answers "back" (Button::answersBack:
// "LATER", "KEEP RIDING", "RESUME", "BACK"...), so one press closes one dialog.
//
// The focus works only while the interface is a menu: while a control that keys already
// hold is reachable (the riding HUD's steering, wheelie, jump and pause buttons) the keys
// ride instead. Moving goes to the nearest reachable control in that direction; the first
// focus is the front layer's way back (a dialog's safe choice), else its biggest control
// (the menu's main action); Enter with no focus yet chooses that one.
// The focus is drawn as a ring (UiRect::focused) from the first key or pad press, and goes
// when the mouse or a finger is used.
#include <string_view>

#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

class Scene;
class UiLayout;
struct UiElement;

class MenuFocus {
public:
    enum class Step { Up, Down, Left, Right, Choose, Back };

    /// A key's or pad button's step went down; true when the menu took it (the key then
    /// does nothing else). Back with no dialog to close is not taken.
    bool step(Scene& scene, Screen screen, Step s);
    /// The mouse or a finger was used: the ring goes.
    void pointerUsed();
    /// The focused control's object, or nullptr.
    [[nodiscard]] GameObject* focused() const { return focus_.get(); }

    /// True while no control that keys hold (by these names) can be reached.
    [[nodiscard]] static bool menuShowing(const UiLayout& layout);

private:
    void setFocus(GameObject* o);
    const UiElement* current(const UiLayout& layout) const;
    ObjectRef focus_;
};

} // namespace eng
