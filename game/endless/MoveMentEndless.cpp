// The endless rider's start-up, per-frame order and bound controls.
#include "game/endless/MoveMentEndless.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "engine/store/SettingsStore.h"
#include "game/endless/RiderPowerUps.h"
#include "game/endless/RiderSteps.h"
#include "game/state/StoredKeys.h"

namespace game {

void MoveMentEndless::start() {
    selectCar();                                                // S1
    rider::resetRunFlags(store());                              // S2
    rider::tutorialStartup(engine(), istutorial, VehicleSound); // S3
    boostValue = 10.0f;                                         // S4
    thecol = eng::Ref<eng::BoxVolume>(object().get<eng::BoxVolume>());          // S5
    controller = eng::Ref<eng::CharacterMover>(object().get<eng::CharacterMover>());
}

void MoveMentEndless::update() {
    CoinMan();                                                  // U1
    rider::tutorialHold(engine(), istutorial, TheTutorial);     // U2
    rider::setText(DistUI, rider::shown(transform().position().z) + " M"); // U3
    if (isdead) {                                               // U4
        gameOverStep();
        return;
    }
    shouldTele();                                               // U5
    finalDist = eng::roundHalfEven(transform().position().z);   // U6
    magnetCountdown();                                          // U7
    refreshHud();                                               // U8
    BoostPart();                                                // U9
    TheWheeliePart();                                           // U10
    TestPressing();                                             // U11
    transform().setRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f)); // U12
    rider::controlModeStep(store(), isandroid, ControlType);    // U13
    rider::steeringInputStep(store(), input(), isandroid, TheControls, h); // U14
    rider::leanModel(TheModel, isandroid, v, h);
    if (!isTele) MoveCharacter();                               // U15
    if (transform().position().y <= rider::kFallHeight) fallCrash(); // U16
    rider::SteeringRamp{rightpressed, leftpressed, SteerValue, h}.step(time().deltaTime); // U17
}

void MoveMentEndless::selectCar() {
    rider::show(TheLight, true);
    rider::showBikeModel(TheModels, store().getInt(keys::kSelect));
}

void MoveMentEndless::RightDown() { rightpressed = true; }
void MoveMentEndless::RightUp() { rightpressed = false; }
void MoveMentEndless::LeftDown() { leftpressed = true; }
void MoveMentEndless::LeftUp() { leftpressed = false; }
void MoveMentEndless::WheelieDown() { iswheelie = true; }
void MoveMentEndless::WheelieUp() { iswheelie = false; }
void MoveMentEndless::ToggleControls() { rider::toggleControls(store()); }

void MoveMentEndless::FinishedTutorial() {
    rider::finishTutorial(engine(), istutorial, TheTutorial, VehicleSound);
}

} // namespace game
