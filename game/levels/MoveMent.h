#pragma once
// The player's bike in a level race (scenes 1..6): one behaviour on the rider object.
// It always faces +z, slides sideways to steer and moves by shifting its position every
// frame (40 units per second, 70 in a wheelie, which nothing limits); its rigid body only
// serves the collisions and the push of a crash. A crash ("obstacle") or a fall below
// y = -20 shows the game-over panel and turns the rider into a loose ragdoll and bike that
// the camera follows; touching the finish ("gameover") ends its race quietly, and the
// finish line (GameOverCS) decides the result.
//
// What the scene must provide on the rider object: tag "Player", an eng::RigidBody (with
// freezeRotation: the rider puts its own rotation back every frame), one eng::BoxVolume
// (disabled at a crash) and a GAds behaviour. The references are all optional: a missing
// one skips only the action that needs it. Bind RightDown/RightUp, LeftDown/LeftUp,
// WheelieDown/WheelieUp (press / release), ToggleControls and RestartGame (clicks).
//
// Moving by shifting means the rider covers up to 70 x frame time in one frame (7 units at
// the 0.1 s frame cap): courses keep every obstacle at least 2.5 and the finish zone at
// least 8 deep along the road so that nothing is passed through between two frames.
#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/components/ParticleEffect.h"
#include "engine/components/Slider.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rider/RiderControl.h"

namespace eng {
class RigidBody;
} // namespace eng

namespace game::levels {

/// Forward speeds of the level rider, units per second.
inline constexpr float kCruiseSpeed = 40.0f;
inline constexpr float kWheelieSpeed = 70.0f;
/// The push a crash gives the rider's body, world axes, applied once.
inline constexpr float kCrashPush = 800.0f;

/// The level rider: input, wheelie, lean, motion, crash, fall and the end of its race.
class MoveMent : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> ThePosition;       ///< race progress: the rider's world z
    float speed = 0.0f;                      ///< forward units per second (40 / 70 / 0)
    float h = 0.0f;                          ///< steering value (-1..1; raw tilt in tilt mode)
    float v = 0.0f;                          ///< bike pitch value; model pitched 30*v degrees
    eng::ObjectRef TheModel;                 ///< the body that leans and pitches
    bool isandroid = false;                  ///< tilt steering is active
    bool iswheelie = false;                  ///< the wheelie input is held
    float wheelieValue = 0.0f;               ///< wheelie angle state, 0 .. -1.5
    float SteerMultiplier = 0.0f;            ///< sideways units per second per unit of h
    eng::Ref<eng::RigidBody> rbdy;           ///< the rider's own body (found at start-up)
    bool rightpressed = false;               ///< right steering input held
    bool leftpressed = false;                ///< left steering input held
    float SteerValue = 0.0f;                 ///< ramp accumulator of button steering
    eng::Ref<eng::ParticleEffect> SpeedWarp; ///< speed lines, shown in a wheelie
    bool isdead = false;                     ///< the race is over for the rider
    eng::ObjectRef TheExplosion;             ///< shown at a crash
    eng::Ref<eng::AudioSource> VehicleSound; ///< engine sound
    eng::Ref<eng::Label> PosText;            ///< race-position label, emptied at a crash or fall
    eng::ObjectRef GameOverImage;            ///< game-over panel
    eng::ObjectRef TheControls;              ///< the on-screen steering buttons
    eng::ObjectRef PauseBtn;                 ///< the pause button
    eng::Ref<eng::Label> ControlType;        ///< shows the control mode
    eng::ObjectRef OnScreenHud;              ///< the in-race HUD
    eng::ObjectRef Ragdoll;                  ///< the ragdoll body the camera follows after a crash
    eng::ObjectRef RagdollHolder;            ///< the ragdoll, shown and detached at a crash
    eng::ObjectRef TheBike;                  ///< the loose bike, shown and detached at a crash
    eng::ObjectRef TheCam;                   ///< the camera object carrying the follow camera

    /// Time scale 1, "pause" 0, the body found, engine sound on.
    void start() override;
    /// Over: HUD hidden. Else progress, wheelie, test keys, upright, control mode, lean,
    /// move, fall check, button steering.
    void update() override;
    /// "obstacle": crash; "gameover": the end of its race.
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
    /// Loads this scene again.
    void RestartGame();
    /// Interstitial hooks of the level scenes' buttons: they do nothing.
    void RequestFull() {}
    void ShowFufllAds() {}

    // Per-frame sub-steps (called from update) ----------------------------------------------
    /// Wheelie held: speed 70, pitch up to 1.5, speed lines; else settle back at 40.
    void TheWheeliePart();
    /// Hides the model, disables the volume, loosens ragdoll and bike, camera on the ragdoll.
    void CollidedEvents();

    /// Where the rider's controller state comes from (the person's devices by default).
    [[nodiscard]] rider::RiderControl& control() { return control_; }

private:
    void move();
    void fallCheck();
    /// The rider's race ends: HUD and buttons hidden, sound stopped, game-over image, time
    /// scale 0.4, the crash objects loosened, the ad. An obstacle also pushes the body on
    /// and hides the speed lines; a fall does not.
    void crashOut(bool obstacle);

    rider::RiderControl control_;
};

} // namespace game::levels
