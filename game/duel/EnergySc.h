#pragma once
// The arena's match controller, one behaviour beside the HUD: the 60-second match clock
// that ends the match for the duel rider, the kill message, the steering-sensitivity
// slider kept in step with "steer", the pause panel with its sound switch and way back
// to the menu, the coin total, and lives ("energy") bought with coins or a rewarded video.
//
// Scene data: every reference below is optional (a missing one skips only its action).
// The slider `sensivity` should have a range that never goes dead (the arena's is
// 0.5 .. 4): the stored "steer" is clamped into it at start-up. Add this behaviour after
// the duel rider, whose start-up writes "steer" on a first run (start-up steps run in the
// order behaviours were added). Bind PauseTheGame, resumeGame, MainMenu, MusicToggle,
// OpenAd, CancelAd, ShowAd and BuyTheEnergy to buttons.
#include "engine/ads/AdServices.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/components/Slider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace game {

class DuelMov;

class EnergySc : public eng::Behaviour {
public:
    eng::ObjectRef watchAd;                  ///< the rewarded-video offer panel
    eng::ObjectRef GameOverImage;            ///< shown again when the offer closes after a crash
    eng::Ref<eng::Label> TotalMoney;         ///< shows "totalcoins"
    eng::Ref<eng::AudioSource> PowerUpSound; ///< played when lives are added
    eng::ObjectRef TheControls;              ///< the on-screen steering buttons
    eng::ObjectRef PauseHolder;              ///< the pause menu
    eng::ObjectRef PauseBtn;                 ///< the pause button
    eng::Ref<eng::Label> musicText;          ///< "SOUND ON" / "SOUND OFF"
    bool ispaused = false;                   ///< the match is paused
    eng::ObjectRef Hud;                      ///< the HUD, hidden while paused
    eng::Ref<eng::AudioSource> menuEffect;   ///< click of the menu buttons
    eng::Ref<eng::Slider> sensivity;         ///< steering sensitivity
    eng::Ref<eng::Label> KillText;           ///< the kill message
    bool isArena = false;                    ///< enables the kill message
    eng::Ref<eng::AudioSource> hitsound;     ///< played once per kill message
    bool passed = false;                     ///< this kill message's sound has played
    eng::Ref<DuelMov> thePlayer;             ///< the duel rider (tag "Player")
    eng::Ref<eng::Label> TimeText;           ///< remaining match seconds
    float TheTime = 60.0f;                   ///< remaining match seconds

    /// Placement of the rewarded video.
    static constexpr const char* kPlacement = "rewardedVideo";
    /// Coins per life, and lives a finished video adds.
    static constexpr int kLifePrice = 300;
    static constexpr int kVideoLives = 5;

    /// Rider, slider from "steer", "Kills" = 0, "HasCollide" = 0, "Start" + 1.
    void start() override;
    /// "steer" from the slider, clock, kill message, sound state, coins, lives clamp.
    void update() override;

    // Bound to buttons ---------------------------------------------------------------------
    void PauseTheGame();
    void resumeGame();
    void MainMenu();
    void MusicToggle();
    void OpenAd();
    void CancelAd();
    void ShowAd();
    void BuyTheEnergy();
    void ShowRewardedAd();
    void HandleShowResult(eng::VideoResult result);

    /// Waits 2 s, then "HasCollide" = 0.
    eng::Routine ShowKillText();

private:
    void findPlayer();
    void clockStep();
    void killMessageStep();
    void soundStep();
    void livesClamp();
    void showGameOverIfDead();
};

} // namespace game
