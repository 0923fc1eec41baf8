#pragma once
// Steps every rider of the game shares (the endless rider, the duel rider and the level
// rider): run flags, first-run tutorial, control mode, steering buttons and keys, lean,
// wheelie settle and bike model. Each is a free function over exactly the rider fields it
// touches, so a rider keeps its own fields (with its own names) and calls the step.
// A missing reference (empty Ref) skips only the action that needs it.
//
// A rider uses them like this (see MoveMentEndless.cpp): at start-up resetRunFlags and
// tutorialStartup; every frame tutorialHold, testPressing, controlModeStep,
// steeringInputStep (and leanModel for a rider that leans its model), its own move, then
// SteeringRamp::step; toggleControls and finishTutorial behind its buttons. Pickups, boosts
// and the magnet are in RiderPowerUps.h; teleport, crash and the game-over screen in
// RiderCrash.h.
#include <array>
#include <string>
#include <vector>

#include "engine/components/AudioSource.h"
#include "engine/components/Label.h"
#include "engine/components/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Engine;
class Input;
class SettingsStore;
struct Time;
} // namespace eng

namespace game::rider {

// ---- Small helpers over references ------------------------------------------------------

/// Shows or hides the object, if there is one.
void show(const eng::ObjectRef& object, bool on);
/// Shows or hides the object of a component, if there is one.
template <class T>
void showObjectOf(const eng::Ref<T>& component, bool on) {
    if (component) component->object().setActive(on);
}
/// Sets a label's text, if there is a label.
void setText(const eng::Ref<eng::Label>& label, const std::string& text);
/// Sets the text of labels[index], if that entry exists and is a label.
void setText(const std::vector<eng::Ref<eng::Label>>& labels, std::size_t index, const std::string& text);
/// A number as the game shows it: rounded half to even, plain decimal.
[[nodiscard]] std::string shown(double value);
void play(const eng::Ref<eng::AudioSource>& sound);
void stop(const eng::Ref<eng::AudioSource>& sound);
void setPitch(const eng::Ref<eng::AudioSource>& sound, float pitch);
void play(const eng::Ref<eng::ParticleEffect>& effect);

// ---- Start-up ---------------------------------------------------------------------------

/// "dead", "pause", "boost" and "magnet" = 0.
void resetRunFlags(eng::SettingsStore& store);
/// "begin1" not 0: time scale 1 and the engine sound plays. First run: `istutorial` set,
/// "steer" = 2.0, "begin1" = 1; time scale and sound are left alone.
void tutorialStartup(eng::Engine& engine, bool& istutorial, const eng::Ref<eng::AudioSource>& vehicleSound);
/// Shows the model of bike `select` (0..7); any other value shows none. Hides nothing.
void showBikeModel(const std::array<eng::ObjectRef, 8>& models, int select);

// ---- Per-frame steps --------------------------------------------------------------------

/// While `istutorial`: time scale 0.2, master volume 0, tutorial shown (every frame).
void tutorialHold(eng::Engine& engine, bool istutorial, const eng::ObjectRef& tutorial);
/// Keys T / Y went down or up this frame: set or clear left / right.
void testPressing(const eng::Input& input, bool& leftpressed, bool& rightpressed);
/// "controls" 1: tilt mode ("TILT CONTROL"); 0: touch mode ("TOUCH CONTROL"); other
/// values change nothing.
void controlModeStep(const eng::SettingsStore& store, bool& isandroid, const eng::Ref<eng::Label>& controlType);
/// Reads "pause"; while it is 0 hides the steering buttons in tilt mode and shows them in
/// touch mode. In tilt mode `h` becomes the device's sideways acceleration. Returns true
/// when "pause" read 0.
bool steeringInputStep(const eng::SettingsStore& store, const eng::Input& input, bool isandroid,
                       const eng::ObjectRef& controls, float& h);
/// Leans and pitches the model: Euler (30 v, 0, -30 h) in tilt mode, (30 v, 0, -10 h) in touch.
void leanModel(const eng::ObjectRef& model, bool isandroid, float v, float h);

/// The held-button steering ramp. Right wins over left; releasing brings `h` back to 0 at
/// 2 per second, snapping to 0 inside +-0.1.
struct SteeringRamp {
    bool& rightpressed;
    bool& leftpressed;
    float& SteerValue;
    float& h;
    /// One frame of `dt` scaled seconds.
    void step(float dt) const;
};

/// Settles the wheelie angle back towards level at 1.5 per second, snapping inside +-0.2.
void wheelieSettle(float& wheelieValue, float& v, float dt);

// ---- Bound operations -------------------------------------------------------------------

/// Writes "controls": 1 if it read 0, else 0.
void toggleControls(eng::SettingsStore& store);
/// Hides the tutorial, clears `istutorial`, time scale 1, engine sound, master volume 1.
void finishTutorial(eng::Engine& engine, bool& istutorial, const eng::ObjectRef& tutorial,
                    const eng::Ref<eng::AudioSource>& vehicleSound);

} // namespace game::rider
