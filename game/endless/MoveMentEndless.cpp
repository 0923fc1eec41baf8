// The endless rider's start-up, per-frame order and bound controls.
#include "game/endless/MoveMentEndless.h"

#include "engine/core/Engine.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/common/ShownNumber.h"
#include "game/rider/RiderCrash.h"
#include "game/rider/RiderSteps.h"
#include "game/state/StoredKeys.h"

namespace game {

// The bike is shown before the run flags are reset; the volume and mover are taken last.
void MoveMentEndless::start() {
    selectCar();
    rider::resetRunFlags(store());
    rider::tutorialStartup(parts_);
    boostValue = 10.0f;
    thecol = eng::Ref<eng::BoxVolume>(object().get<eng::BoxVolume>());
    controller = eng::Ref<eng::CharacterMover>(object().get<eng::CharacterMover>());
}

// The order matters: the distance label and the game-over check come before the flight; the
// lean uses the h of the previous frame's steering, which runs last, after the move.
void MoveMentEndless::update() {
    CoinMan();
    rider::tutorialHold(parts_);
    common::setText(DistUI, common::shown(transform().position().z) + " M");
    if (isdead) {
        gameOverStep();
        return;
    }
    shouldTele();
    finalDist = eng::roundHalfEven(transform().position().z);
    magnetCountdown();
    refreshHud();
    BoostPart();
    TheWheeliePart();
    TestPressing();
    transform().setRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    rider::controlModeStep(store(), isandroid, ControlType);
    rider::steeringInputStep(store(), input(), isandroid, TheControls, h);
    rider::leanModel(TheModel, isandroid, v, h);
    if (!isTele) MoveCharacter();
    if (transform().position().y <= rider::kFallHeight) fallCrash();
    rider::steeringRamp(rightpressed, leftpressed, SteerValue, h, time().deltaTime);
}

void MoveMentEndless::selectCar() {
    common::show(TheLight, true);
    rider::showBikeModel(TheModels, store().getInt(keys::kSelect));
}

void MoveMentEndless::RightDown() { rightpressed = true; }
void MoveMentEndless::RightUp() { rightpressed = false; }
void MoveMentEndless::LeftDown() { leftpressed = true; }
void MoveMentEndless::LeftUp() { leftpressed = false; }
void MoveMentEndless::WheelieDown() { iswheelie = true; }
void MoveMentEndless::WheelieUp() { iswheelie = false; }
void MoveMentEndless::ToggleControls() { rider::toggleControls(store()); }

void MoveMentEndless::FinishedTutorial() { rider::finishTutorial(parts_); }

} // namespace game
