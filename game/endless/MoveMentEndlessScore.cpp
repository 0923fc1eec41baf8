// The endless rider's crashes, HUD, game-over step, stored totals, best score and restart.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/endless/MoveMentEndless.h"
#include "game/rider/RiderSteps.h"
#include "game/state/Purse.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {
constexpr std::int32_t kNewBestBonus = 300;
}

void MoveMentEndless::onCollisionEnter(eng::GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == "obstacle" || tag == "Enemy") DeadActions();
    if (tag == "gameover") rider::quietEnd(object(), VehicleSound, speed, isdead);
}

rider::CrashParts MoveMentEndless::crashParts() {
    return {object(), VehicleSound, isdead, speed, SpeedWarp, TheModel, Playercam, RagdollCam, GameOverObjects};
}

void MoveMentEndless::DeadActions() { rider::crashSequence(engine(), crashParts()); }

void MoveMentEndless::fallCrash() {
    rider::fallCrash(engine(), crashParts(), OnScreenHud, TheControls, PauseTheGame);
}

void MoveMentEndless::refreshHud() {
    rider::setText(ScoreText, 0, "SCORE " + rider::shown(score));
    rider::setText(CoinText, 0, std::to_string(coins));
}

void MoveMentEndless::gameOverStep() {
    if (GameOverObjects && GameOverObjects->transform().parent()) GameOverObjects->transform().detach();
    rider::setTrigger(thecol, true);
    rider::hideRunHud(OnScreenHud, PauseTheGame, TheControls);
    rider::setText(TheDistanceTex, std::to_string(finalDist) + " M");
    if (!closeCoins) storeTotalsOnce();
    if (!closeIt && decideBest()) return;
    rider::toggleOnFire1(input(), StuffHolder);
}

void MoveMentEndless::storeTotalsOnce() {
    score += transform().position().z / 20.0f;
    addCoins(store(), coins);
    store().setFloat(keys::kScore, store().getFloat(keys::kScore) + score);
    closeCoins = true;
}

bool MoveMentEndless::decideBest() {
    const float best = store().getFloat(keys::kBestScore);
    if (best < score) {
        store().setFloat(keys::kBestScore, score);
        rider::setText(BestDistanceText, 0, rider::shown(score));
        addCoins(store(), kNewBestBonus);
        startRoutine(TheBestScore());
        closeIt = true;
        return true;
    }
    rider::setText(BestDistanceText, 1, rider::shown(best));
    rider::fillPanel({GameOverImage, ScoreText, CoinText, BestDistanceText}, std::to_string(coins),
                     rider::shown(score), std::to_string(store().getInt(keys::kTotalCoins)));
    rider::setText(CoinText, 3, "+" + std::to_string(coinsEarned));
    return false;
}

eng::Routine MoveMentEndless::TheBestScore() {
    rider::show(PauseTheGame, false);
    rider::show(BestScore, true);
    rider::setText(BestDistanceText, 1, rider::shown(score));
    co_await eng::Wait{2.0f};
    rider::show(BestScore, false);
    rider::fillPanel({GameOverImage, ScoreText, CoinText, BestDistanceText}, std::to_string(coins),
                     rider::shown(score), std::to_string(store().getInt(keys::kTotalCoins)));
}

void MoveMentEndless::RestartGame() {
    rand = random().range(0, 3);
    engine().loadScene(rand == 2 ? 8 : 7);
}

} // namespace game
