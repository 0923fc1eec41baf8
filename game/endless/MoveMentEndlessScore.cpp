// The endless rider's crashes, HUD, game-over step, stored totals, best score and restart.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/common/ShownNumber.h"
#include "game/endless/MoveMentEndless.h"
#include "game/rider/RiderCrash.h"
#include "game/scenes/SceneTable.h"
#include "game/state/Purse.h"
#include "game/state/StoredFloat.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {
constexpr std::int32_t kNewBestBonus = 300;
} // namespace

void MoveMentEndless::onCollisionEnter(eng::GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == "obstacle" || tag == "Enemy") DeadActions();
    if (tag == "gameover") rider::quietEnd(parts_);
}

void MoveMentEndless::DeadActions() { rider::crashSequence(parts_); }

void MoveMentEndless::fallCrash() { rider::fallCrash(parts_); }

void MoveMentEndless::refreshHud() {
    common::setText(ScoreText, 0, "SCORE " + common::shown(score));
    common::setText(CoinText, 0, std::to_string(coins));
}

void MoveMentEndless::gameOverStep() {
    if (GameOverObjects && GameOverObjects->transform().parent()) GameOverObjects->transform().detach();
    rider::setTrigger(thecol, true);
    rider::hideRunHud(parts_);
    common::setText(TheDistanceTex, std::to_string(finalDist) + " M");
    if (!closeCoins) storeTotalsOnce();
    if (!closeIt && decideBest()) return;
    rider::toggleOnFire1(input(), StuffHolder);
}

void MoveMentEndless::storeTotalsOnce() {
    score += transform().position().z / 20.0f;
    addCoins(store(), coins);
    store().setFloat(keys::kScore, finiteFloat(store(), log(), keys::kScore) + score);
    closeCoins = true;
}

bool MoveMentEndless::decideBest() {
    const float best = finiteFloat(store(), log(), keys::kBestScore);
    if (best < score) {
        store().setFloat(keys::kBestScore, score);
        common::setText(BestDistanceText, 0, common::shown(score));
        addCoins(store(), kNewBestBonus);
        startRoutine(TheBestScore());
        closeIt = true;
        return true;
    }
    common::setText(BestDistanceText, 1, common::shown(best));
    rider::fillPanel(parts_, std::to_string(coins), common::shown(score),
                     std::to_string(store().getInt(keys::kTotalCoins)));
    common::setText(CoinText, 3, "+" + std::to_string(coinsEarned));
    return false;
}

eng::Routine MoveMentEndless::TheBestScore() {
    common::show(PauseTheGame, false);
    common::show(BestScore, true);
    common::setText(BestDistanceText, 1, common::shown(score));
    co_await eng::Wait{2.0f};
    common::show(BestScore, false);
    rider::fillPanel(parts_, std::to_string(coins), common::shown(score),
                     std::to_string(store().getInt(keys::kTotalCoins)));
    // The bonus row says what was paid on top of the run's coins: the pickups' bonus and
    // the new best's 300 (a blank row read as nothing paid).
    common::setText(CoinText, 3, "+" + std::to_string(static_cast<std::int64_t>(coinsEarned) + kNewBestBonus));
}

void MoveMentEndless::RestartGame() {
    rand = random().range(0, 3);
    engine().loadScene(endlessRestartScene(rand));
}

} // namespace game
