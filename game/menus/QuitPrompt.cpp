/*
 * Turns one Escape press into a single step, trying the open question first, then the open
 * settings panel, then asking.
 */
#include "game/menus/QuitPrompt.h"

#include "engine/core/Input.h"
#include "game/common/RefActions.h"
#include "game/menus/mENUmANAGER.h"

namespace game {

void QuitPrompt::update() {
    if (!input().keyDown(eng::Key::Escape)) return;
    // With the settings open but `menu` empty, the press falls through to Ask.
    if (prompt && prompt->activeSelf()) Stay();
    else if (settings && settings->activeSelf() && menu) menu->CloseSettings();
    else Ask();
}

void QuitPrompt::Ask() { common::show(prompt, true); }

void QuitPrompt::Stay() { common::show(prompt, false); }

void QuitPrompt::Quit() {
    if (menu) menu->QuitGame();
}

} // namespace game
