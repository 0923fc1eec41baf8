#pragma once
// Steps every rider of the game shares (the endless rider, the duel rider and the level
// rider): run flags, first-run tutorial, control mode, steering buttons and keys, lean,
// wheelie settle and bike model. Steps that work on many pieces of a rider take its
// RiderParts (RiderParts.h); the others take exactly the fields they touch, so that a
// rider without parts (the level rider) calls them with its own fields.
// A missing reference (empty Ref) skips only the action that needs it.
//
// A rider uses them like this (see MoveMentEndless.cpp): at start-up resetRunFlags and
// tutorialStartup; every frame first its controller state (RiderControl.h), tutorialHold,
// its own steps of the mode, then ridingSteps, which runs the riding in its one order;
// toggleControls and finishTutorial behind its buttons. Pickups, boosts and
// the magnet are in RiderPowerUps.h; teleport, crash and the game-over screen in
// RiderCrash.h. Showing, hiding and texts on possibly-empty references are in
// game/common/RefActions.h.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/rider/RiderParts.h"
#include "game/state/BikeTable.h"

namespace eng {
class Input;
class SettingsStore;
} // namespace eng

namespace game::rider {

// ---- Start-up ---------------------------------------------------------------------------

/// "dead", "pause", "boost" and "magnet" = 0.
void resetRunFlags(eng::SettingsStore& store);
/// "begin1" not 0: time scale 1 and the engine sound plays. First run: `istutorial` set,
/// "steer" = 2.0, "begin1" = 1; time scale and sound are left alone.
void tutorialStartup(const RiderParts& p);
/// Shows the model of bike `select` (0..7); any other value shows none. Hides nothing.
void showBikeModel(const std::array<eng::ObjectRef, kBikeCount>& models, int select);

// ---- Per-frame steps --------------------------------------------------------------------

/// While `istutorial`: time scale 0.2, master volume 0, tutorial shown (every frame).
void tutorialHold(const RiderParts& p);
/// "controls" 1: tilt mode ("TILT CONTROL"); 0: touch mode ("TOUCH CONTROL"); other
/// values change nothing.
void controlModeStep(const eng::SettingsStore& store, bool& isandroid, const eng::Ref<eng::Label>& controlType);
/// Reads "pause"; while it is 0 hides the steering buttons in tilt mode and shows them in
/// touch mode. In tilt mode `h` becomes the controller's tilt reading. Returns true when
/// "pause" read 0.
bool steeringInputStep(const eng::SettingsStore& store, float tilt, bool isandroid, const eng::ObjectRef& controls,
                       float& h);
/// Leans and pitches the model: Euler (30 v, 0, -30 h) in tilt mode, (30 v, 0, -10 h) in touch.
void leanModel(const eng::ObjectRef& model, bool isandroid, float v, float h);

/// One frame of `dt` scaled seconds of the held-button steering ramp. Right wins over
/// left; releasing brings `h` back to 0 at 2 per second, snapping to 0 inside +-0.1.
/// Riders call it with their own fields; the autopilot plays it forward to plan.
void steeringRamp(bool rightpressed, bool leftpressed, float& SteerValue, float& h, float dt);

/// Settles the wheelie angle back towards level at 1.5 per second, snapping inside +-0.2.
void wheelieSettle(float& wheelieValue, float& v, float dt);
/// The wheelie angle of one frame: pulled up by `dt` to at most 1.5 (wheelieValue -1.5)
/// while the wheelie is on, settling back (wheelieSettle) while it is off.
void wheelieAngle(bool on, float& wheelieValue, float& v, float dt);
/// The wheelie's sound and speed lines: the engine pitched up to 1.3 and the lines shown
/// while on, pitch 1 and no lines while off.
void wheelieLook(const eng::Ref<eng::AudioSource>& engineSound, const eng::Ref<eng::ParticleEffect>& speedLines,
                 bool on);
/// Sideways steering gain of the duel and level riders: tilt / touch, riding or in a
/// wheelie (15 / 10, 5 / 2.5).
[[nodiscard]] float steeringGain(bool tilt, bool wheelie);

/// The riding part of every rider's frame, in its one order: the rider's wheelie
/// (`TheWheeliePart`), the control mode, the steering
/// input (the tilt reading in tilt mode), the rider's `pose(running)` (upright and lean;
/// `running`: "pause" read 0), its `move()`, its `fall()` check, and last the button
/// steering's ramp, so that the h it leaves drives the next frame's move. `tilt`: the
/// controller state's reading.
template <class Rider, class Pose, class Move, class Fall>
void ridingSteps(Rider& r, const eng::SettingsStore& store, float tilt, float dt, Pose pose, Move move, Fall fall) {
    r.TheWheeliePart();
    controlModeStep(store, r.isandroid, r.ControlType);
    pose(steeringInputStep(store, tilt, r.isandroid, r.TheControls, r.h));
    move();
    fall();
    steeringRamp(r.rightpressed, r.leftpressed, r.SteerValue, r.h, dt);
}

// ---- Bound operations -------------------------------------------------------------------

/// Writes "controls": 1 if it read 0, else 0.
void toggleControls(eng::SettingsStore& store);
/// Hides the tutorial, clears `istutorial`, time scale 1, engine sound, master volume 1.
void finishTutorial(const RiderParts& p);

} // namespace game::rider
