#pragma once
// Esc (the desktop's back key) in the main menu: closes the settings panel when it is open,
// else asks whether to quit; Esc again, or "KEEP RIDING", closes the question, and "QUIT"
// ends the game through the menu's own QuitGame.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class mENUmANAGER;

class QuitPrompt : public eng::Behaviour {
public:
    eng::ObjectRef prompt;      ///< the "quit?" panel, hidden until asked
    eng::ObjectRef settings;    ///< the settings panel (the menu's settingsPart)
    eng::Ref<mENUmANAGER> menu; ///< closes the settings, quits

    /// Esc went down: the step described above.
    void update() override;
    /// Shows the question.
    void Ask();
    /// Hides the question.
    void Stay();
    /// Ends the game.
    void Quit();
};

} // namespace game
