#pragma once
// The player's bike in the endless run: one behaviour on the rider object (tag "Player").
//
// What the scene must provide on the rider object:
//   - tag "Player";
//   - an eng::CharacterMover and an eng::BoxVolume (taken into `controller` / `thecol` at
//     start-up; `thecol` is switched solid / trigger by the rider);
//   - a GAds behaviour (game/ads/GAds.h), whose ShowAd the rider calls when a run ends;
//   - optionally a Timebody (rewind) and, on a child object, a NearMiss volume.
// Fields the scene sets (all are optional: a missing reference skips only the action that
// needs it):
//   labels   DistUI, ControlType, TheDistanceTex, ScoreText[0..1], CoinText[0..3],
//            BestDistanceText[0..1]
//   sliders  BoostBar (0..10), TheMagnetTime (0..5; its object is shown while the magnet is on)
//   effects  SpeedWarp (its object is shown while boosting), TheParticle, CoinParticles
//   sounds   VehicleSound (engine loop), particlesound, coinSound
//   objects  TheModel (leans and pitches), TheModels[0..7] (bike models, all hidden at
//            first), TheLight, GameOverImage, SpeedOverIndicator, TheControls, BestScore,
//            PauseTheGame, OnScreenHud, TheTutorial, Playercam, RagdollCam (hidden at first),
//            GameOverObjects (hidden at first, child of the rider), StuffHolder, FlyEffect
//   numbers  gravity (20), MagnetTTime (5) may be overridden.
// Bind on-screen controls to RightDown/RightUp, LeftDown/LeftUp, WheelieDown/WheelieUp
// (press / release), ToggleControls, FinishedTutorial and RestartGame (clicks).
// Coins that the magnet draws register themselves with AddCoin; CoinMan then enables or
// disables their `CoinScript` behaviour (game/endless/CoinScript.h) once per second.
// The teleport target is the object tagged "finaltele"; with none in the scene the flight
// ends at once where the rider is.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/components/ParticleEffect.h"
#include "engine/components/Slider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/rider/RiderBest.h"
#include "game/rider/RiderControl.h"
#include "game/rider/RiderParts.h"
#include "game/state/BikeTable.h"

namespace eng {
class BoxVolume;
class CharacterMover;
} // namespace eng

namespace game {

/// The endless rider: start-up, input, motion, pickups, teleport, crash, scoring, game over.
class MoveMentEndless : public eng::Behaviour {
public:
    // Fields, in the order the game's scene data knows them. ---------------------------
    eng::Ref<eng::Label> DistUI;                        ///< in-run distance label
    float speed = 0.0f;                                 ///< forward velocity speed^2/50, lateral h*speed
    float h = 0.0f;                                     ///< steering value (-1..1; raw tilt in tilt mode)
    float v = 0.0f;                                     ///< bike pitch value; model pitched 30*v degrees
    eng::ObjectRef TheModel;                            ///< the body that leans and pitches
    bool isandroid = false;                             ///< tilt steering is active
    bool iswheelie = false;                             ///< the wheelie input is held
    float wheelieValue = 0.0f;                          ///< wheelie angle state, 0 .. -1.5
    bool rightpressed = false;                          ///< right steering input held
    bool leftpressed = false;                           ///< left steering input held
    float SteerValue = 0.0f;                            ///< ramp accumulator of button steering
    eng::Ref<eng::ParticleEffect> SpeedWarp;            ///< speed lines, shown while boosting
    bool isdead = false;                                ///< the run is over
    eng::Ref<eng::AudioSource> VehicleSound;            ///< engine sound
    eng::ObjectRef GameOverImage;                       ///< game-over panel
    eng::Ref<eng::ParticleEffect> TheParticle;          ///< disc pickup burst
    eng::Ref<eng::AudioSource> particlesound;           ///< disc pickup sound
    eng::Ref<eng::AudioSource> coinSound;               ///< coin pickup sound
    std::int32_t coins = 0;                             ///< coins collected in this run
    eng::Ref<eng::ParticleEffect> CoinParticles;        ///< coin pickup burst
    float score = 0.0f;                                 ///< score of this run
    float boostValue = 0.0f;                            ///< boost reserve 0..10 (10 after start-up)
    float TopSpeedTime = 0.0f;                          ///< score ramp of the current wheelie boost
    eng::Ref<eng::Slider> BoostBar;                     ///< shows boostValue
    eng::Ref<eng::Slider> TheMagnetTime;                ///< magnet time bar
    float MagnetTTime = 5.0f;                           ///< magnet seconds left
    std::vector<eng::Ref<eng::Label>> ScoreText;        ///< [0] in-run score, [1] game-over score
    std::vector<eng::Ref<eng::Label>> CoinText;         ///< [0] run coins, [1] game-over, [2] total, [3] bonus
    bool isboost = false;                               ///< a speed boost is running
    eng::ObjectRef SpeedOverIndicator;                  ///< hidden when a speed boost ends
    eng::ObjectRef TheControls;                         ///< the on-screen steering buttons
    eng::Ref<eng::Label> TheDistanceTex;                ///< game-over distance
    std::vector<eng::Ref<eng::Label>> BestDistanceText; ///< [0] new-best banner value, [1] best score
    std::int32_t finalDist = 0;                         ///< rounded z of the last frame alive
    eng::ObjectRef BestScore;                           ///< new-best banner
    bool closeIt = false;                               ///< the new-best handling of this run is done
    bool closeCoins = false;                            ///< the end-of-run totals are stored
    eng::ObjectRef PauseTheGame;                        ///< the pause button
    eng::Ref<eng::Label> ControlType;                   ///< shows the control mode
    eng::ObjectRef OnScreenHud;                         ///< the in-run HUD
    bool istutorial = false;                            ///< the first-run tutorial is showing
    eng::ObjectRef TheTutorial;                         ///< the tutorial overlay
    std::int32_t coinsEarned = 0;                       ///< bonus coins from power-ups in this run
    std::array<eng::ObjectRef, kBikeCount> TheModels;   ///< bike models by bike index
    eng::ObjectRef Playercam;                           ///< riding camera
    eng::ObjectRef RagdollCam;                          ///< crash camera
    eng::ObjectRef GameOverObjects;                     ///< objects shown after a crash
    eng::ObjectRef StuffHolder;                         ///< toggled by "Fire1" on the game-over screen
    eng::Ref<eng::BoxVolume> thecol;                    ///< the rider's box volume (found at start-up)
    bool isTele = false;                                ///< a teleport flight is in progress
    eng::ObjectRef FlyEffect;                           ///< teleport flight effect
    std::int32_t rand = 0;                              ///< last draw of RestartGame
    bool lookfornext = false;                           ///< the teleport target has been found
    eng::ObjectRef thetelepos;                          ///< teleport target
    eng::ObjectRef TheLight;                            ///< the rider's light
    std::vector<eng::ObjectRef> TheCoins;               ///< coins registered for the magnet
    float CoinTimestmp = 0.0f;                          ///< game time of the next magnet refresh
    eng::Ref<eng::CharacterMover> controller;           ///< moves the rider (found at start-up)
    float gravity = 20.0f;                              ///< units per second squared
    eng::Vec3 moveDirection{0.0f};                      ///< velocity of the last move (units per second)

    // Engine steps --------------------------------------------------------------------
    /// Bike, run flags, tutorial or engine sound, full reserve, then volume and mover.
    void start() override;
    /// Coin attraction, tutorial hold, distance, game over or: flight, HUD, boost, wheelie,
    /// test keys, upright, control mode, lean, move, fall check, button steering.
    void update() override;
    /// Pickups by tag of the trigger the rider's volume entered.
    void onTriggerEnter(eng::GameObject& other) override;
    /// "obstacle"/"Enemy" crash, "gameover" quiet end.
    void onCollisionEnter(eng::GameObject& other) override;

    // Bound to on-screen controls: the person's devices of the controller seam -----------
    // (game/rider/RiderControl.h); the rider takes them at the start of its next frame.
    void RightDown();   ///< right steering held
    void RightUp();     ///< let go
    void LeftDown();    ///< left steering held
    void LeftUp();      ///< let go
    void WheelieDown(); ///< wheelie held
    void WheelieUp();   ///< let go
    /// Writes "controls": 1 if it read 0, else 0.
    void ToggleControls();
    /// Ends the first-run tutorial: overlay hidden, time scale 1, sound on.
    void FinishedTutorial();
    /// Loads scene 8 with probability 1/3, else scene 7.
    void RestartGame();

    // Used by other behaviours ------------------------------------------------------------
    /// Shows the light and the selected bike's model.
    void selectCar();
    /// The crash sequence.
    void DeadActions();
    /// "disc" effects on `TheO` (no run-on test).
    void TheDisc(eng::GameObject& TheO);
    /// "coin" effects on `TheO` (no run-on test).
    void TheCoin(eng::GameObject& TheO);
    /// "speed" effects on `TheO` (no run-on test, no log line).
    void TheSpeed(eng::GameObject& TheO);
    /// "magnet" effects on `TheO`.
    void TheMagnet(eng::GameObject& TheO);
    /// Starts a teleport; the argument is not used.
    void TheTele(eng::GameObject& TheO);
    /// Same as TheCoin.
    void Magnet(eng::GameObject& TheO);
    /// Registers a coin for the magnet.
    void AddCoin(eng::GameObject& TheC);

    // Per-frame sub-steps (called from update) ----------------------------------------------
    void CoinMan();        ///< enables magnet-drawn coins once per second
    void shouldTele();     ///< one frame of the teleport flight
    void BoostPart();      ///< boost bar and reserve bounds
    void TheWheeliePart(); ///< wheelie and wheelie boost
    void MoveCharacter();  ///< moves with the character mover

    // Timed routines ------------------------------------------------------------------------
    eng::Routine HideColliders(); ///< speed boost: 3 s at 120, pass-through 1 s more
    eng::Routine MagnetTime();    ///< magnet on for 5 s
    eng::Routine killTheEffect(); ///< hides FlyEffect 0.6 s after arrival
    eng::Routine TheBestScore();  ///< new-best banner for 2 s, then the panel

    /// Where the rider's controller state comes from (the person's devices by default).
    [[nodiscard]] rider::RiderControl& control() { return control_; }

private:
    void magnetCountdown(); // magnet bar countdown
    void refreshHud();      // in-run score and coins
    void gameOverStep();    // every frame once the run is over
    // The end of the run's bookkeeping (game/rider/RiderBest.h).
    template <class Rider>
    friend bool rider::settleRun(Rider& r);
    void storeTotals();
    [[nodiscard]] rider::BestCheck checkBest();
    void showPanel(bool afterNewBest);
    void fallCrash(); // below the fall height
    /// Credits a pickup to the run; false, leaving it in place, once the run's totals are
    /// stored, so the coins and score shown always equal what was banked.
    bool collect(std::string_view tag, eng::GameObject& pickup);
    void startTeleport();

    /// The pieces the shared rider steps work on, bound to the fields above.
    rider::RiderControl control_;
    rider::RiderParts parts_ = rider::partsOf(*this);
};

} // namespace game
