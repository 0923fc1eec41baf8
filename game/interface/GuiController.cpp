/*
 * Pausing and resuming are mirror images: each switches the stored flag, the time scale, the
 * master volume and the visible widgets together. While the run goes on, update turns the stored
 * sound setting into label and volume; ispaused holds it off, or it would bring back the sound
 * that the pause silenced.
 */
#include "game/interface/GuiController.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace game {

using common::setText;
using common::show;

void GuiController::update() {
    if (ispaused) return;
    const int music = store().getInt(keys::kMusic);
    if (music == 0) {
        if (setText(musicText, "SOUND ON")) engine().audio().masterVolume = 1.0f;
    } else if (music == 1) {
        if (setText(musicText, "SOUND OFF")) engine().audio().masterVolume = 0.0f;
    }
}

void GuiController::PauseTheGame() {
    ispaused = true;
    if (!show(TheControls, false)) return;
    store().setInt(keys::kPause, 1);
    engine().time().timeScale = 0.0f;
    engine().audio().masterVolume = 0.0f;
    // The && makes the order matter: the panel is shown only if the step on the pause button
    // succeeded.
    show(PauseBtn, false) && show(PauseHolder, true);
}

void GuiController::resumeGame() {
    ispaused = false;
    if (!show(TheControls, true)) return;
    store().setInt(keys::kPause, 0);
    engine().time().timeScale = 1.0f;
    // Full volume even with the sound switched off; with ispaused cleared, the next update brings
    // it back to 0 when "music" is 1.
    engine().audio().masterVolume = 1.0f;
    show(PauseBtn, true) && show(PauseHolder, false);
}

void GuiController::MainMenu() {
    engine().time().timeScale = 1.0f;
    engine().audio().masterVolume = 1.0f;
    engine().loadScene(kMenuScene);
}

void GuiController::MusicToggle() {
    if (store().getInt(keys::kMusic) != 0) {
        store().setInt(keys::kMusic, 0);
        setText(musicText, "SOUND ON");
    } else {
        store().setInt(keys::kMusic, 1);
        setText(musicText, "SOUND OFF");
    }
}

} // namespace game
