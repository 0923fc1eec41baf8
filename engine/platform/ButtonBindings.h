#pragma once
// Desktop keys and gamepad buttons that work the scene's on-screen buttons, found by the
// name of their object. Scene data names its buttons so:
//
//   "LeftButton"      Left, A, gamepad stick / d-pad left      (held: steer left)
//   "RightButton"     Right, D, gamepad stick / d-pad right    (held: steer right)
//   "WheelieButton"   W, Up, Space, gamepad A                  (held: wheelie)
//   "JumpButton"      Space, gamepad B                         (held: jump)
//   "PauseButton"     Escape, gamepad Start                    (click: pause)
//   "RewindButton"    R, gamepad Y                             (click: rewind)
//   "ControlsButton"  C, gamepad Back                          (click: tilt / buttons)
//
// In a scene with a "JumpButton" (the arena), Space and gamepad B work the jump and
// W / Up / gamepad A stay the wheelie; elsewhere Space is a wheelie key.
// The key pressing the button calls its press(); letting go calls release() and click(),
// as a finger would.
#include <optional>
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/ButtonNames.h"
#include "engine/ui/MenuFocus.h"

namespace eng {

/// The on-screen button a key works, or empty. `jumpScene`: the scene has a "JumpButton".
std::string_view buttonForKey(Key k, bool jumpScene = false);

/// Gamepad buttons the front end reads (independent of the device library).
enum class PadButton { A, B, X, Y, Back, Start, DpadLeft, DpadRight, DpadUp, DpadDown, Count };

/// The on-screen button a gamepad button works, or empty.
std::string_view buttonForPad(PadButton b, bool jumpScene = false);

/// The menu step a key takes while a menu shows: arrows move, Enter and Space choose, Esc
/// goes back.
[[nodiscard]] std::optional<MenuFocus::Step> menuStepForKey(Key k);
/// The same for a gamepad: the D-pad moves, A chooses, B and Start go back.
[[nodiscard]] std::optional<MenuFocus::Step> menuStepForPad(PadButton b);

/// Whether `name` is a button the keys ride with (steering, wheelie, jump, pause): while
/// one can be pressed, the arrows and Enter ride rather than move a menu's focus.
[[nodiscard]] bool keysRideWith(std::string_view name);

} // namespace eng
