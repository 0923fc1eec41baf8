/*
 * Looks up the on-screen button name for a key or gamepad button; an input with no binding gives
 * an empty name.
 */
#include "engine/platform/ButtonBindings.h"

namespace eng {

std::string_view buttonForKey(Key k, bool jumpScene) {
    // Tested before the switch, where Space would otherwise come out as the wheelie.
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
    default: return {};
    }
}

std::string_view buttonForPad(PadButton b, bool jumpScene) {
    // B has no case in the switch, so outside a jump scene it gives an empty name.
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

} // namespace eng
