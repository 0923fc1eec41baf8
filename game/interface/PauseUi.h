#pragma once
// The in-run pause interface of the game scenes: a pause button and a pause panel with
// resume, sound and main-menu buttons (and, in the arena, the steering-sensitivity
// slider). addPauseUi binds them to a GuiController; a scene with its own pause controller
// (the arena's match) builds the same widgets with addPauseWidgets and binds them itself.
namespace eng {
class Button;
class GameObject;
class Label;
class Scene;
class Slider;
} // namespace eng

namespace game {

class GuiController;

/// The widgets of the pause interface, all under the holder "PauseUi".
struct PauseWidgets {
    eng::GameObject* holder = nullptr;  ///< "PauseUi"
    eng::Button* pause = nullptr;       ///< "PauseButton" (top-right; Esc presses it)
    eng::GameObject* panel = nullptr;   ///< "PausePanel", hidden until paused
    eng::Button* resume = nullptr;      ///< "ResumeButton"
    eng::Label* soundLabel = nullptr;   ///< on "SoundButton": SOUND ON / SOUND OFF
    eng::Button* menu = nullptr;        ///< "MainMenuButton"
    eng::Slider* sensitivity = nullptr; ///< "SensitivitySlider", when asked for
};

/// What addPauseUi made.
struct PauseUi {
    GuiController* controller = nullptr;    ///< on "Canvas/PauseUi"
    eng::GameObject* pauseButton = nullptr; ///< "PauseButton" (top-right; Esc presses it)
    eng::GameObject* panel = nullptr;       ///< "PausePanel", hidden until paused
};

/// Builds under `canvas` the holder "PauseUi", the pause button "PauseButton" (64 x 64,
/// top-right corner, 12 px in) and the pause panel "PausePanel" (a dimmed screen with
/// "PAUSED", "ResumeButton", "SoundButton", optionally a "STEERING" slider
/// "SensitivitySlider" from `sensitivityMin` to `sensitivityMax`, and "MainMenuButton").
/// Nothing is bound.
PauseWidgets addPauseWidgets(eng::Scene& scene, eng::GameObject& canvas, bool withSensitivity = false,
                             float sensitivityMin = 0.5f, float sensitivityMax = 4.0f);

/// The pause widgets bound to a GuiController on the holder. `controls` are the on-screen
/// steering controls the pause hides. Give `pauseButton` to the rider as its pause-button
/// object so a crash hides it.
PauseUi addPauseUi(eng::Scene& scene, eng::GameObject& canvas, eng::GameObject& controls);

} // namespace game
