/*
 * Seeds the settings store on a first launch, then uses the store and the graphics preset on each
 * update to enable unlocked level buttons and move the quality tick. The quality buttons therefore
 * just set the preset and leave the ticks to the next update. The tab and load operations go
 * through two private helpers, and steps that need scene references are chained so that a missing
 * one ends the chain.
 */
#include "game/menus/mENUmANAGER.h"

#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace game {

using common::play;
using common::setInteractable;
using common::show;

void mENUmANAGER::start() {
    auto& s = store();
    // Zero marks a first launch. Storing 2 below makes later starts skip this block, so values the
    // player has changed since are not reset.
    if (s.getInt(keys::kBegin) == 0) {
        s.setInt(keys::kSelect, 1);
        s.setInt(keys::kEnergy, 10);
        s.setInt(keys::kBegin, 2);
        s.setInt(keys::kControls, 1);
    }
    startRoutine(showsettingsinstruction());
}

void mENUmANAGER::update() {
    // A missing tick ends the update here, before the level buttons are looked at.
    if (!checkQuality()) return;
    const std::array<const eng::Ref<eng::Button>*, 5> buttons{&Level2, &Level3, &Level4, &Level5, &Level6};
    static_assert(buttons.size() == kLevelCount - 1, "a locked button for every level after the first");
    for (int level = 2; level <= kLevelCount; ++level) {
        if (store().getInt(keys::kLevelUnlocked(level)) != 1) continue;
        // Index 0 belongs to level 2, so level 6 uses index 4. Locked levels were skipped above,
        // so a missing button matters only once its level is unlocked.
        if (!setInteractable(*buttons[static_cast<std::size_t>(level - 2)], true)) return;
    }
}

bool mENUmANAGER::checkQuality() {
    // Position of the one tick to show: preset 3 gives 1, so the loop below hides tick 0, shows
    // tick 1 and hides tick 2.
    int shownTick = -1;
    switch (engine().quality().level) {
    case kLowPreset: shownTick = 0; break;
    case kMediumPreset: shownTick = 1; break;
    case kHighPreset: shownTick = 2; break;
    default: return true; // other presets leave the ticks as they are
    }
    for (int i = 0; i < 3; ++i)
        if (!show(theticks[static_cast<std::size_t>(i)], i == shownTick)) return false;
    return true;
}

// The number is 0 for Endless, 1 for VS and 2 for Multiplayer. The chain stops at the first
// failure, which keeps the changes already made and skips the click.
void mENUmANAGER::openTab(int which) {
    // Panels in the order Endless, Multiplayer, VS; tab buttons Endless, VS, Multiplayer.
    const bool ok = show(EndlessHolder, which == 0) && show(MultiplayerHolder, which == 2) &&
                    show(VSHolder, which == 1) && setInteractable(EndlessBtn, which != 0) &&
                    setInteractable(VSBtn, which != 1) && setInteractable(multiplayerBtn, which != 2);
    if (ok) play(MenuEffect);
}

void mENUmANAGER::OpenEndless() { openTab(0); }
void mENUmANAGER::OpenVS() { openTab(1); }

void mENUmANAGER::OpenMultiplayer() {
    startRoutine(showinstructionad());
    openTab(2);
}

void mENUmANAGER::load(int buildIndex, bool click) {
    engine().loadScene(buildIndex);
    if (click) play(MenuEffect);
}

void mENUmANAGER::LoadEndless() { load(kEndlessScene, true); }
void mENUmANAGER::loadlevel1() { load(levelScene(1), true); }
void mENUmANAGER::loadlevel2() { load(levelScene(2), true); }
void mENUmANAGER::loadlevel3() { load(levelScene(3), true); }
void mENUmANAGER::loadlevel4() { load(levelScene(4), true); }
void mENUmANAGER::loadlevel5() { load(levelScene(5), false); }
void mENUmANAGER::loadlevel6() { load(levelScene(6), true); }
void mENUmANAGER::loadArena() { load(kArenaScene, true); }

void mENUmANAGER::QuitGame() { engine().quit(); }

void mENUmANAGER::OpenSettings() {
    show(SettingsBtn, false) && show(settingsPart, true) && show(GameStartPanel, false);
}

void mENUmANAGER::CloseSettings() {
    show(SettingsBtn, true) && show(settingsPart, false) && show(GameStartPanel, true);
}

void mENUmANAGER::LowQuality() { engine().quality().setLevel(kLowPreset); }
void mENUmANAGER::MediumQuality() { engine().quality().setLevel(kMediumPreset); }
void mENUmANAGER::HighQuality() { engine().quality().setLevel(kHighPreset); }

eng::Routine mENUmANAGER::showsettingsinstruction() {
    if (!show(settingsInstruction, true)) co_return;
    co_await eng::Wait{3.0f};
    show(settingsInstruction, false);
}

eng::Routine mENUmANAGER::showinstructionad() {
    if (!show(TheAdInstruction, true)) co_return;
    co_await eng::Wait{3.0f};
    show(TheAdInstruction, false);
}

} // namespace game
