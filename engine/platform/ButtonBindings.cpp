/*
 * Fixed lookup tables from physical keys and gamepad buttons to two kinds of target: the name of
 * an on-screen button, or a step of the menu focus. The functions hold no state and press nothing
 * themselves; DeviceInput asks for the menu step first on a press, and uses the button name only
 * when the menu did not take it.
 */
#include "engine/platform/ButtonBindings.h"

namespace eng {

std::string_view buttonForKey(Key k, bool jumpScene) {
    if (jumpScene && k == Key::Space) return buttons::kJump;
    switch (k) {
    case Key::Left:
    case Key::A: return buttons::kLeft;
    case Key::Right:
    case Key::D: return buttons::kRight;
    case Key::W:
    case Key::Up:
    case Key::Space: return buttons::kWheelie;
    case Key::Escape: return buttons::kPause;
    case Key::R: return buttons::kRewind;
    case Key::C: return buttons::kControls;
    // DeviceInput passes this empty name on to NamedButtons unchecked, so an unbound key relies on
    // no button answering to it.
    default: return {};
    }
}

std::string_view buttonForPad(PadButton b, bool jumpScene) {
    // Outside a jump scene, pad B has no case below and yields the empty name.
    if (jumpScene && b == PadButton::B) return buttons::kJump;
    switch (b) {
    case PadButton::A:
    case PadButton::DpadUp: return buttons::kWheelie;
    case PadButton::DpadLeft: return buttons::kLeft;
    case PadButton::DpadRight: return buttons::kRight;
    case PadButton::Start: return buttons::kPause;
    case PadButton::Y: return buttons::kRewind;
    case PadButton::Back: return buttons::kControls;
    default: return {};
    }
}

std::optional<MenuFocus::Step> menuStepForKey(Key k) {
    using Step = MenuFocus::Step;
    switch (k) {
    case Key::Up: return Step::Up;
    case Key::Down: return Step::Down;
    case Key::Left: return Step::Left;
    case Key::Right: return Step::Right;
    case Key::Enter:
    case Key::Space: return Step::Choose;
    case Key::Escape: return Step::Back;
    default: return std::nullopt;
    }
}

std::optional<MenuFocus::Step> menuStepForPad(PadButton b) {
    using Step = MenuFocus::Step;
    switch (b) {
    case PadButton::DpadUp: return Step::Up;
    case PadButton::DpadDown: return Step::Down;
    case PadButton::DpadLeft: return Step::Left;
    case PadButton::DpadRight: return Step::Right;
    case PadButton::A: return Step::Choose;
    case PadButton::B:
    case PadButton::Start: return Step::Back;
    default: return std::nullopt;
    }
}

// Rewind and controls answer false although keys work them too.
bool keysRideWith(std::string_view name) {
    return name == buttons::kLeft || name == buttons::kRight || name == buttons::kWheelie || name == buttons::kJump ||
           name == buttons::kPause;
}

} // namespace eng
