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
#include <string_view>

#include "engine/core/Input.h"
#include "engine/core/ButtonNames.h"

namespace eng {

/// The on-screen button a key works, or empty. `jumpScene`: the scene has a "JumpButton".
std::string_view buttonForKey(Key k, bool jumpScene = false);

/// Gamepad buttons the front end reads (independent of the device library).
enum class PadButton { A, B, X, Y, Back, Start, DpadLeft, DpadRight, DpadUp, DpadDown, Count };

/// The on-screen button a gamepad button works, or empty.
std::string_view buttonForPad(PadButton b, bool jumpScene = false);

} // namespace eng
