#pragma once
// The main menu (scene 0): first-launch defaults, the three mode tabs, the level buttons
// the player has unlocked, loading the chosen mode, the settings panel with the graphics
// quality and its ticks, and two short hints.
//
// The scene fills in every reference below and binds the tab, load, quit, settings and
// quality operations to buttons. Locked level buttons start non-interactable; the menu only
// ever enables them. A missing reference ends the operation at the step that needs it.
#include <array>

#include "engine/components/AudioSource.h"
#include "engine/components/Button.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

/// Drives the main menu.
class mENUmANAGER : public eng::Behaviour {
public:
    // Fields, in the order the menu scene knows them. ---------------------------------
    eng::ObjectRef EndlessHolder;           ///< panel of the Endless tab
    eng::Ref<eng::Button> EndlessBtn;       ///< tab button of the Endless panel
    eng::ObjectRef VSHolder;                ///< panel of the VS tab
    eng::Ref<eng::Button> VSBtn;            ///< tab button of the VS panel
    eng::ObjectRef MultiplayerHolder;       ///< panel of the Multiplayer tab
    eng::Ref<eng::Button> multiplayerBtn;   ///< tab button of the Multiplayer panel
    eng::Ref<eng::Button> Level2;           ///< starts level race 2
    eng::Ref<eng::Button> Level3;           ///< starts level race 3
    eng::Ref<eng::Button> Level4;           ///< starts level race 4
    eng::Ref<eng::Button> Level5;           ///< starts level race 5
    eng::Ref<eng::Button> Level6;           ///< starts level race 6
    eng::Ref<eng::AudioSource> MenuEffect;  ///< the menu click
    eng::ObjectRef TheAdInstruction;        ///< hint shown 3 s when the Multiplayer tab opens
    eng::ObjectRef settingsInstruction;     ///< hint shown 3 s when the menu starts
    eng::ObjectRef SettingsBtn;             ///< opens the settings panel
    eng::ObjectRef settingsPart;            ///< the settings panel
    eng::ObjectRef GameStartPanel;          ///< the start panel, hidden while settings are open
    std::array<eng::ObjectRef, 3> theticks; ///< ticks of low, medium and high quality

    /// Quality presets of the three settings buttons.
    static constexpr int kLowPreset = 0;
    static constexpr int kMediumPreset = 3;
    static constexpr int kHighPreset = 5;

    // Engine steps ------------------------------------------------------------------------
    /// First-launch defaults ("select" 1, "energy" 10, "begin" 2, "controls" 1, in that
    /// order, only while "begin" reads 0), then the settings hint for 3 s.
    void start() override;
    /// checkQuality, then enables each level button whose "level<N>" reads exactly 1.
    void update() override;

    // Bound to buttons ---------------------------------------------------------------------
    void OpenEndless();     ///< Endless panel shown, its tab greyed, the others usable; click
    void OpenVS();          ///< VS panel shown, its tab greyed, the others usable; click
    void OpenMultiplayer(); ///< ad hint for 3 s, then the Multiplayer panel; click
    void LoadEndless();     ///< loads scene 7, then the click
    void loadlevel1();      ///< loads scene 1, then the click
    void loadlevel2();      ///< loads scene 2, then the click
    void loadlevel3();      ///< loads scene 3, then the click
    void loadlevel4();      ///< loads scene 4, then the click
    void loadlevel5();      ///< loads scene 5, with no click
    void loadlevel6();      ///< loads scene 6, then the click
    void loadArena();       ///< loads scene 9, then the click
    void QuitGame();        ///< asks the platform to end the application
    void OpenSettings();    ///< settings button hidden, panel shown, start panel hidden
    void CloseSettings();   ///< settings button shown, panel hidden, start panel shown
    void LowQuality();      ///< graphics preset 0
    void MediumQuality();   ///< graphics preset 3
    void HighQuality();     ///< graphics preset 5
    /// Shows the tick of the active preset (0, 3 or 5); any other preset leaves the ticks.
    /// False when a tick it needed is missing.
    bool checkQuality();

    // Routines -----------------------------------------------------------------------------
    eng::Routine showsettingsinstruction(); ///< settings hint shown for 3 s
    eng::Routine showinstructionad();       ///< ad hint shown for 3 s

private:
    /// Shows one of the three panels and greys its tab, then the click.
    void openTab(int which);
    /// Requests the load, then (if asked) the click.
    void load(int buildIndex, bool click);
};

} // namespace game
