#pragma once
// The player's rider in the arena: one behaviour on the rider object (tag "Player"). It
// turns about its vertical axis, drives the way it faces over the open floor on a character
// mover, jumps, and counts kills of opponents as its score.
//
// What the scene must provide on the rider object: tag "Player", an eng::CharacterMover
// (`controller`), an eng::BoxVolume (`thecol`), and a GAds behaviour (game/menus/GAds.h).
//
// Other behaviours meet the rider through its public fields: the opponents (EnemyAi) add to
// `score` and `coins` on a kill and count nothing while `isdead` is set; the arena match
// reads `isdead` and sets it when the match clock runs out.
//
// This header holds the rider's whole data with its defaults and declares its operations;
// the start-up, per-frame and contact steps are defined with the rider's motion and
// pickups.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ads/AdServices.h"
#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/components/ParticleEffect.h"
#include "engine/components/Slider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace eng {
class BoxVolume;
class CharacterMover;
} // namespace eng

namespace game {

/// The duel rider: start-up, input, motion, jump, wheelie, pickups, teleport, crash, game over.
class DuelMov : public eng::Behaviour {
public:
    // Fields, in the order the game's scene data knows them. ---------------------------
    float h = 0.0f;                           ///< steering value (-1..1; raw tilt in tilt mode)
    eng::ObjectRef TheModel;                  ///< visible rider and bike; hidden at a crash
    bool isandroid = false;                   ///< tilt steering is active
    bool iswheelie = false;                   ///< the wheelie input is held
    float SteerMultiplier = 0.0f;             ///< steering gain: 15/10, 5/2.5 in a wheelie (tilt/touch)
    bool rightpressed = false;                ///< right steering input held
    bool leftpressed = false;                 ///< left steering input held
    float SteerValue = 0.0f;                  ///< ramp accumulator of button steering
    eng::Ref<eng::ParticleEffect> SpeedWarp;  ///< speed lines; its object shown in a wheelie or boost
    bool isdead = false;                      ///< the match is over for this rider
    eng::Ref<eng::AudioSource> VehicleSound;  ///< engine sound; pitch 1, 1.3 in a wheelie
    eng::ObjectRef GameOverImage;             ///< game-over panel
    eng::Ref<eng::ParticleEffect> TheParticle; ///< disc pickup burst
    eng::Ref<eng::AudioSource> particlesound; ///< disc pickup sound
    eng::Ref<eng::AudioSource> coinSound;     ///< coin pickup sound
    std::int32_t coins = 0;                   ///< coins gathered in this match
    eng::Ref<eng::ParticleEffect> CoinParticles; ///< coin pickup burst
    std::int32_t score = 0;                   ///< kill score of this match, shown after "Kills "
    eng::Ref<eng::Slider> TheMagnetTime;      ///< magnet time bar; its object shown while on
    float MagnetTTime = 5.0f;                 ///< magnet seconds left
    std::vector<eng::Ref<eng::Label>> ScoreText; ///< [0] in-match kills, [1] game-over kills
    std::vector<eng::Ref<eng::Label>> CoinText;  ///< [0] match coins, [1] game-over, [2] total, [3] bonus
    bool isboost = false;                     ///< a speed boost is running
    eng::ObjectRef SpeedOverIndicator;        ///< hidden when a speed boost ends
    eng::ObjectRef TheControls;               ///< the on-screen steering buttons
    eng::Ref<eng::Label> TheDistanceTex;      ///< emptied at game over
    std::vector<eng::Ref<eng::Label>> BestDistanceText; ///< [0] new-best banner value, [1] best kills
    eng::ObjectRef BestScore;                 ///< new-best banner
    bool closeIt = false;                     ///< the new-best handling of this match is done
    bool closeCoins = false;                  ///< the end-of-match totals are stored
    eng::ObjectRef PauseTheGame;              ///< the pause button
    eng::Ref<eng::Label> ControlType;         ///< shows the control mode
    eng::ObjectRef OnScreenHud;               ///< the in-match HUD
    bool istutorial = false;                  ///< the first-run tutorial is showing
    eng::ObjectRef TheTutorial;               ///< the tutorial overlay
    std::int32_t coinsEarned = 0;             ///< bonus coins from pickups in this match
    std::shared_ptr<eng::InterstitialAd> fullAdmo; ///< the rider's own interstitial ad
    std::array<eng::ObjectRef, 8> TheModels;  ///< bike models by bike index
    eng::ObjectRef Playercam;                 ///< riding camera
    eng::ObjectRef RagdollCam;                ///< crash camera
    eng::ObjectRef GameOverObjects;           ///< objects shown after a crash
    eng::ObjectRef StuffHolder;               ///< toggled by "Fire1" on the game-over screen
    eng::Ref<eng::BoxVolume> thecol;          ///< the rider's box volume (found at start-up)
    bool isTele = false;                      ///< a teleport flight is in progress
    eng::ObjectRef FlyEffect;                 ///< teleport flight effect
    bool lookfornext = false;                 ///< the teleport target has been found
    eng::ObjectRef thetelepos;                ///< teleport target, the object tagged "finaltele"
    eng::Ref<eng::CharacterMover> controller; ///< moves the rider (found at start-up)
    float speed = 20.0f;                      ///< speed value; ground speed is speed squared
    float jumpSpeed = 15.0f;                  ///< upward velocity of a jump, units per second
    float gravity = 20.0f;                    ///< units per second squared
    eng::Vec3 moveDirection{0.0f};            ///< velocity of the mover, kept between frames
    bool hasjump = false;                     ///< the on-screen jump input is held

    // Bound to on-screen controls ---------------------------------------------------------
    void RightDown();        ///< sets rightpressed
    void RightUp();          ///< clears rightpressed
    void LeftDown();         ///< sets leftpressed
    void LeftUp();           ///< clears leftpressed
    void WheelieDown();      ///< sets iswheelie
    void WheelieUp();        ///< clears iswheelie
    void jumpDown();         ///< sets hasjump
    void jumpup();           ///< clears hasjump
    /// Writes "controls": 1 if it read 0, else 0.
    void ToggleControls();
    /// Ends the first-run tutorial: overlay hidden, time scale 1, sound on, volume 1.
    void FinishedTutorial();
    /// Loads the active scene again.
    void RestartGame();
    /// Shows the loaded interstitial, then requests the next.
    void ShowFfullAds();

    // Used by other behaviours and by the rider's own steps --------------------------------
    /// Shows the model of the selected bike ("select" 0..7); no model is hidden.
    void selectCar();
    /// Creates, stores and loads a new interstitial ad.
    void RequestFull();

    // Per-frame sub-steps -----------------------------------------------------------------
    void TheWheeliePart();   ///< wheelie speed, pitch and steering gain
    void TestPressing();     ///< keyboard test keys T / Y
    void TheMove();          ///< turn, drive, jump and fall on the character mover
    void shouldTele();       ///< one frame of the teleport flight

    // Timed routines ------------------------------------------------------------------------
    eng::Routine Waittime();       ///< waits 2 s, then RequestFull
    eng::Routine HideColliders();  ///< speed boost: 3 s at speed 8, "boost" 1 s more
    eng::Routine MagnetTime();     ///< magnet on for 5 s
    eng::Routine killTheEffect();  ///< hides FlyEffect 0.6 s after arrival
    eng::Routine TheBestScore();   ///< new-best banner for 2 s, then the panel
};

} // namespace game
