#pragma once
// The player's bike in the arena duel (scene 9): one behaviour on the rider object (tag
// "Player"). It shares the endless rider's steering input, control modes, tutorial,
// pickups, crash and game-over steps (game/rider/), but turns about its own
// vertical axis, drives the way it faces over an open floor, jumps, and scores kills.
//
// What the scene must provide on the rider object:
//   - tag "Player";
//   - an eng::CharacterMover and an eng::BoxVolume (taken into `controller` / `thecol` at
//     start-up; `thecol` is solid while riding, a trigger in flight and after the match);
//   - a GAds behaviour (game/ads/GAds.h), whose ShowAd a crash or fall calls.
// Every reference field is optional: a missing one skips only the action that needs it.
// Bind on-screen controls to RightDown/RightUp, LeftDown/LeftUp, WheelieDown/WheelieUp,
// jumpDown/jumpup (press / release), ToggleControls, FinishedTutorial, RestartGame and
// ShowFfullAds (clicks). Add the rider before the arena's EnergySc: start-up steps run in
// the order behaviours were added, and the rider writes "steer" on a first run.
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
#include "game/duel/MagnetCoins.h"
#include "game/rider/RiderBest.h"
#include "game/rider/RiderControl.h"
#include "game/rider/RiderParts.h"
#include "game/state/BikeTable.h"

namespace eng {
class BoxVolume;
class CharacterMover;
} // namespace eng

namespace game {

/// The duel rider: start-up, input, turning motion, jump, pickups, crash and game over.
class DuelMov : public eng::Behaviour {
public:
    // Fields, in the order the game's scene data knows them. ---------------------------
    float h = 0.0f;                                     ///< steering value (-1..1; raw tilt in tilt mode)
    eng::ObjectRef TheModel;                            ///< the visible rider and bike
    bool isandroid = false;                             ///< tilt steering is active
    bool iswheelie = false;                             ///< the wheelie input is held
    float SteerMultiplier = 0.0f;                       ///< steering gain: 15 / 10, 5 / 2.5 in a wheelie
    bool rightpressed = false;                          ///< right steering input held
    bool leftpressed = false;                           ///< left steering input held
    float SteerValue = 0.0f;                            ///< ramp accumulator of button steering
    eng::Ref<eng::ParticleEffect> SpeedWarp;            ///< speed lines, shown in a wheelie and a boost
    bool isdead = false;                                ///< the match is over for this rider
    eng::Ref<eng::AudioSource> VehicleSound;            ///< engine sound
    eng::ObjectRef GameOverImage;                       ///< game-over panel
    eng::Ref<eng::ParticleEffect> TheParticle;          ///< disc pickup burst
    eng::Ref<eng::AudioSource> particlesound;           ///< disc pickup sound
    eng::Ref<eng::AudioSource> coinSound;               ///< coin pickup sound
    std::int32_t coins = 0;                             ///< coins gathered in this match
    eng::Ref<eng::ParticleEffect> CoinParticles;        ///< coin pickup burst
    std::int32_t score = 0;                             ///< the match's points: 1 a kill, more a pickup
    eng::Ref<eng::Slider> TheMagnetTime;                ///< magnet time bar
    float MagnetTTime = 5.0f;                           ///< magnet seconds left
    std::vector<eng::Ref<eng::Label>> ScoreText;        ///< [0] in-match points, [1] game-over points
    std::vector<eng::Ref<eng::Label>> CoinText;         ///< [0] match, [1] game-over, [2] total, [3] bonus
    bool isboost = false;                               ///< a speed boost is running
    eng::ObjectRef SpeedOverIndicator;                  ///< hidden when a speed boost ends
    eng::ObjectRef TheControls;                         ///< the on-screen steering buttons
    eng::Ref<eng::Label> TheDistanceTex;                ///< emptied at game over
    std::vector<eng::Ref<eng::Label>> BestDistanceText; ///< [0] new-best value, [1] best points
    eng::ObjectRef BestScore;                           ///< new-best banner
    bool closeIt = false;                               ///< the new-best handling of this match is done
    bool closeCoins = false;                            ///< the end-of-match totals are stored
    eng::ObjectRef PauseTheGame;                        ///< the pause button
    eng::Ref<eng::Label> ControlType;                   ///< shows the control mode
    eng::ObjectRef OnScreenHud;                         ///< the in-match HUD
    bool istutorial = false;                            ///< the first-run tutorial is showing
    eng::ObjectRef TheTutorial;                         ///< the tutorial overlay
    std::int32_t coinsEarned = 0;                       ///< bonus coins from pickups in this match
    std::shared_ptr<eng::InterstitialAd> fullAdmo;      ///< the rider's own interstitial
    std::array<eng::ObjectRef, kBikeCount> TheModels;   ///< bike models by bike index
    eng::ObjectRef Playercam;                           ///< riding camera
    eng::ObjectRef RagdollCam;                          ///< crash camera
    eng::ObjectRef GameOverObjects;                     ///< objects shown after a crash
    eng::ObjectRef StuffHolder;                         ///< toggled by "Fire1" on the game-over screen
    eng::Ref<eng::BoxVolume> thecol;                    ///< the rider's box volume (found at start-up)
    bool isTele = false;                                ///< a teleport flight is in progress
    eng::ObjectRef FlyEffect;                           ///< teleport flight effect
    bool lookfornext = false;                           ///< the teleport target has been found
    eng::ObjectRef thetelepos;                          ///< teleport target ("finaltele")
    eng::Ref<eng::CharacterMover> controller;           ///< moves the rider (found at start-up)
    float speed = 20.0f;                                ///< speed value; ground speed is speed squared
    float jumpSpeed = 15.0f;                            ///< upward velocity of a jump, units per second
    float gravity = 20.0f;                              ///< units per second squared
    eng::Vec3 moveDirection{0.0f};                      ///< velocity, carried over between frames
    bool hasjump = false;                               ///< the on-screen jump input is held
    /// [0] in-match kills, [1] game-over kills: the opponents knocked out, which `score`
    /// (shown as points) is not once pickups have added to it.
    std::vector<eng::Ref<eng::Label>> KillsText;

    /// Cruising speed value (ground speed 25) and the speed boost's (64).
    static constexpr float kCruiseSpeed = 5.0f;
    static constexpr float kBoostSpeed = 8.0f;
    /// Speed value of a wheelie on bike `select` (the bike table); outside 0..7 keeps `current`.
    [[nodiscard]] static float wheelieSpeed(int select, float current);

    // Engine steps --------------------------------------------------------------------
    /// Mover, bike, run flags, tutorial or engine sound, volume, then the ad request.
    void start() override;
    /// Tutorial hold, game over or: flight, magnet, HUD, wheelie, test keys, control mode,
    /// steering input, move, fall check, button steering.
    void update() override;
    /// Switches the magnet's coins off once "magnet" reads 0 (see MagnetCoins).
    void lateUpdate() override;
    /// Crash on "obstacle"/"Enemy"; pickups by tag.
    void onTriggerEnter(eng::GameObject& other) override;
    /// Crash on "obstacle"/"Enemy"; quiet end on "gameover".
    void onCollisionEnter(eng::GameObject& other) override;

    // Bound to on-screen controls: the person's devices of the controller seam -----------
    // (game/rider/RiderControl.h); the rider takes them at the start of its next frame.
    void RightDown();   ///< right steering held
    void RightUp();     ///< let go
    void LeftDown();    ///< left steering held
    void LeftUp();      ///< let go
    void WheelieDown(); ///< wheelie held
    void WheelieUp();   ///< let go
    void jumpDown();    ///< jump held
    void jumpup();      ///< let go
    /// Writes "controls": 1 if it read 0, else 0.
    void ToggleControls();
    /// Ends the first-run tutorial: overlay hidden, time scale 1, sound on.
    void FinishedTutorial();
    /// Loads the arena again (its own build index).
    void RestartGame();
    /// Shows the rider's own interstitial if loaded, then requests the next.
    void ShowFfullAds();

    // Used by other behaviours ------------------------------------------------------------
    /// Shows the selected bike's model (0..7; other values show none).
    void selectCar();
    /// Creates and loads a fresh interstitial for the configured ad unit.
    void RequestFull();
    /// The crash sequence (not guarded: every crash contact runs it again).
    void DeadActions();
    /// Opponents knocked out in this match: the opponents count each in "Kills", to which
    /// the game-over step then adds `score` as well.
    [[nodiscard]] std::int32_t kills() const;

    // Per-frame sub-steps -------------------------------------------------------------------
    void TheWheeliePart(); ///< wheelie speed, pitch, speed lines and steering gain
    void TheMove();        ///< turn, drive, jump and fall with the character mover
    void shouldTele();     ///< one frame of the teleport flight

    // Timed routines ------------------------------------------------------------------------
    eng::Routine Waittime();      ///< 2 s, then RequestFull
    eng::Routine HideColliders(); ///< speed boost: 3 s at speed 8, pass-through 1 s more
    eng::Routine MagnetTime();    ///< magnet on for 5 s
    eng::Routine killTheEffect(); ///< hides FlyEffect 0.6 s after arrival
    eng::Routine TheBestScore();  ///< new-best banner for 2 s, then the panel

    /// Where the rider's controller state comes from (the person's devices by default).
    [[nodiscard]] rider::RiderControl& control() { return control_; }

private:
    void gameOverStep();
    // The end of the run's bookkeeping (game/rider/RiderBest.h).
    template <class Rider>
    friend bool rider::settleRun(Rider& r);
    void storeTotals();
    [[nodiscard]] rider::BestCheck checkBest();
    void showPanel(bool afterNewBest);
    void fallCrash();
    void collect(eng::GameObject& pickup);
    /// The HUD's kills and points, rewritten when either changes.
    void showHud();

    std::int32_t shownKills_ = -1, shownPoints_ = -1;

    /// The pieces the shared rider steps work on, bound to the fields above.
    rider::RiderControl control_;
    rider::RiderParts parts_ = rider::partsOf(*this);
    /// The scene's coins, switched on only while the magnet draws them.
    MagnetCoins magnetCoins_;
};

} // namespace game
