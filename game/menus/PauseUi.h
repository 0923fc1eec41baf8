#pragma once
// The in-run pause interface of the game scenes, built around a GuiController.
namespace eng {
class GameObject;
class Scene;
} // namespace eng

namespace game {

class GuiController;

/// What addPauseUi made.
struct PauseUi {
    GuiController* controller = nullptr; ///< on "Canvas/PauseUi"
    eng::GameObject* pauseButton = nullptr; ///< "PauseButton" (top-right; Esc presses it)
    eng::GameObject* panel = nullptr;       ///< "PausePanel", hidden until paused
};

/// Builds under `canvas`: the holder "PauseUi" carrying the GuiController; the pause button
/// "PauseButton" (64 x 64, top-right corner, 12 px in); the pause panel "PausePanel" (a dimmed
/// screen with "PAUSED", "ResumeButton", "SoundButton" showing SOUND ON / SOUND OFF, and
/// "MainMenuButton"). `controls` are the on-screen steering controls the pause hides.
/// Give `pauseButton` to the rider as its pause-button object so a crash hides it.
PauseUi addPauseUi(eng::Scene& scene, eng::GameObject& canvas, eng::GameObject& controls);

} // namespace game
