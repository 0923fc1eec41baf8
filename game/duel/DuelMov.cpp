// The duel rider's start-up, per-frame order, bound controls and its own interstitial.
#include "game/duel/DuelMov.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/rider/RiderPowerUps.h"
#include "game/rider/RiderCrash.h"
#include "game/rider/RiderSteps.h"
#include "game/state/StoredKeys.h"

namespace game {

void DuelMov::start() {
    controller = eng::Ref<eng::CharacterMover>(object().get<eng::CharacterMover>());
    selectCar();
    rider::resetRunFlags(store());
    magnetCoins_.gather(scene()); // "magnet" is 0 now
    rider::tutorialStartup(parts_);
    thecol = eng::Ref<eng::BoxVolume>(object().get<eng::BoxVolume>());
    startRoutine(Waittime());
}

// Button steering runs after the move, so in touch mode its h drives the next frame.
void DuelMov::update() {
    control_.frame(input(), {leftpressed, rightpressed, iswheelie, &hasjump});
    rider::tutorialHold(parts_);
    if (isdead) {
        gameOverStep();
        return;
    }
    shouldTele();
    rider::magnetCountdown(parts_, time().deltaTime);
    showHud();
    common::setText(CoinText, 0, std::to_string(coins));
    rider::ridingSteps(
        *this, store(), control_.state().tilt, time().deltaTime, [](bool) {}, // it turns: no pose
        [this] {
            if (!isTele) TheMove();
        },
        [this] {
            if (transform().position().y <= rider::kFallHeight) fallCrash();
        });
}

// Kills and points each under their own word: pickups add points, not kills.
void DuelMov::showHud() {
    const std::int32_t k = kills();
    if (k == shownKills_ && score == shownPoints_) return;
    shownKills_ = k;
    shownPoints_ = score;
    common::setText(KillsText, 0, "KILLS " + std::to_string(k));
    common::setText(ScoreText, 0, "POINTS " + std::to_string(score));
}

std::int32_t DuelMov::kills() const { return store().getInt(keys::kKills) - (closeCoins ? score : 0); }

void DuelMov::lateUpdate() {
    // The magnet's routine ends after the frame's steps; the coins stop from the next frame.
    if (magnetCoins_.attracting() && store().getInt(keys::kMagnet) != 1) magnetCoins_.attract(false);
}

void DuelMov::selectCar() { rider::showBikeModel(TheModels, store().getInt(keys::kSelect)); }

void DuelMov::RightDown() { control_.devices().setRight(true); }
void DuelMov::RightUp() { control_.devices().setRight(false); }
void DuelMov::LeftDown() { control_.devices().setLeft(true); }
void DuelMov::LeftUp() { control_.devices().setLeft(false); }
void DuelMov::WheelieDown() { control_.devices().setWheelie(true); }
void DuelMov::WheelieUp() { control_.devices().setWheelie(false); }
void DuelMov::jumpDown() { control_.devices().setJump(true); }
void DuelMov::jumpup() { control_.devices().setJump(false); }
void DuelMov::ToggleControls() { rider::toggleControls(store()); }

void DuelMov::FinishedTutorial() { rider::finishTutorial(parts_); }

void DuelMov::RestartGame() { engine().loadScene(scene().buildIndex()); }

eng::Routine DuelMov::Waittime() {
    co_await eng::Wait{2.0f};
    RequestFull();
}

void DuelMov::RequestFull() {
    eng::InterstitialService* service = engine().interstitials();
    if (!service) return;           // no ad backend in this build
    fullAdmo = service->create(""); // the configured interstitial ad unit
    if (fullAdmo) fullAdmo->load();
}

void DuelMov::ShowFfullAds() {
    if (fullAdmo && fullAdmo->isLoaded()) fullAdmo->show();
    RequestFull();
}

} // namespace game
