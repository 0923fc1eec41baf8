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
    control_.frame(input(), {leftpressed, rightpressed, iswheelie});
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
    rider::ridingSteps(
        *this, store(), control_.state().tilt, time().deltaTime,
        [this](bool) {
            transform().setRotation(eng::Quat(1.0f, 0.0f, 0.0f, 0.0f)); // upright
            rider::leanModel(TheModel, isandroid, v, h);
        },
        [this] {
            if (!isTele) MoveCharacter();
        },
        [this] {
            if (transform().position().y <= rider::kFallHeight) fallCrash();
        });
}

void MoveMentEndless::selectCar() {
    common::show(TheLight, true);
    rider::showBikeModel(TheModels, store().getInt(keys::kSelect));
}

void MoveMentEndless::RightDown() { control_.devices().setRight(true); }
void MoveMentEndless::RightUp() { control_.devices().setRight(false); }
void MoveMentEndless::LeftDown() { control_.devices().setLeft(true); }
void MoveMentEndless::LeftUp() { control_.devices().setLeft(false); }
void MoveMentEndless::WheelieDown() { control_.devices().setWheelie(true); }
void MoveMentEndless::WheelieUp() { control_.devices().setWheelie(false); }
void MoveMentEndless::ToggleControls() { rider::toggleControls(store()); }

void MoveMentEndless::FinishedTutorial() { rider::finishTutorial(parts_); }

} // namespace game
