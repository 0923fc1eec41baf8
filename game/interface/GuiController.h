#pragma once
// In-run pause and sound of the game scenes: pauses and resumes the run ("pause", time
// scale, master volume), returns to the main menu, and switches the sound ("music": 0 or
// absent on, 1 off; other values change nothing).
//
// The scene fills in the controls, the pause panel, the pause button and the sound
// button's label, and binds PauseTheGame, resumeGame, MainMenu and MusicToggle to buttons
// (game/interface/PauseUi.h builds all of it). A missing reference ends the operation at the
// step that needs it.
#include "engine/components/Label.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

/// The in-run pause panel and sound switch.
class GuiController : public eng::Behaviour {
public:
    eng::ObjectRef TheControls;     ///< the on-screen steering controls
    eng::ObjectRef PauseHolder;     ///< the pause panel (resume and main-menu buttons)
    eng::ObjectRef PauseBtn;        ///< the pause button
    eng::Ref<eng::Label> musicText; ///< label of the sound button
    bool ispaused = false;          ///< the run is paused by this behaviour

    /// While running: "music" 0 shows "SOUND ON" at volume 1, 1 "SOUND OFF" at volume 0.
    void update() override;

    // Bound to buttons ---------------------------------------------------------------------
    /// Controls hidden, "pause" 1, time scale 0, silence, pause button hidden, panel shown.
    void PauseTheGame();
    /// Controls shown, "pause" 0, time scale 1, volume 1, pause button shown, panel hidden.
    void resumeGame();
    /// Time scale 1, volume 1, then the main menu; "pause" is left as it is.
    void MainMenu();
    /// Flips "music" (any non-zero value turns to 0) and the label; the volume follows on
    /// the next running frame.
    void MusicToggle();
};

} // namespace game
