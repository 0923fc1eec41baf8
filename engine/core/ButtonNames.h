#pragma once
// The names of the on-screen buttons that desktop keys and a gamepad work as well
// (engine/platform/ButtonBindings.h), written once: the scenes name their buttons so, and
// the pilots press them by these names.
namespace eng::buttons {

inline constexpr char kLeft[] = "LeftButton";         ///< held: steer left
inline constexpr char kRight[] = "RightButton";       ///< held: steer right
inline constexpr char kWheelie[] = "WheelieButton";   ///< held: wheelie
inline constexpr char kJump[] = "JumpButton";         ///< held: jump (the arena)
inline constexpr char kPause[] = "PauseButton";       ///< click: pause
inline constexpr char kResume[] = "ResumeButton";     ///< click: back to the paused run
inline constexpr char kRewind[] = "RewindButton";     ///< click: rewind (the endless run)
inline constexpr char kControls[] = "ControlsButton"; ///< click: tilt / buttons
inline constexpr char kTutorial[] = "TutorialButton"; ///< click: the first-run tutorial card away

} // namespace eng::buttons
