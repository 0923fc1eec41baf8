// The endless rider's crashes, HUD, game-over step, stored totals, best score and restart.
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/common/ShownNumber.h"
#include "game/endless/MoveMentEndless.h"
#include "game/rider/RiderBest.h"
#include "game/rider/RiderCrash.h"
#include "game/scenes/SceneTable.h"
#include "game/state/Purse.h"
#include "game/state/StoredFloat.h"
#include "game/state/StoredKeys.h"

namespace game {

void MoveMentEndless::onCollisionEnter(eng::GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == "obstacle" || tag == "Enemy") DeadActions();
    // This end skips DeadActions, so no crash sequence plays.
    if (tag == "gameover") rider::quietEnd(parts_);
}

void MoveMentEndless::DeadActions() { rider::crashSequence(parts_); }

void MoveMentEndless::fallCrash() { rider::fallCrash(parts_); }

void MoveMentEndless::refreshHud() {
    common::setText(ScoreText, 0, "SCORE " + common::shown(score));
    common::setText(CoinText, 0, std::to_string(coins));
}

void MoveMentEndless::gameOverStep() {
    // Once detached there is no parent, so later frames skip this; the objects then stop following
    // the rider.
    if (GameOverObjects && GameOverObjects->transform().parent()) GameOverObjects->transform().detach();
    rider::setTrigger(thecol, true);
    rider::hideRunHud(parts_);
    common::setText(TheDistanceTex, std::to_string(finalDist) + " M");
    // While settleRun returns true, the Fire1 toggle is not read that frame.
    if (rider::settleRun(*this)) return;
    rider::toggleOnFire1(input(), StuffHolder);
}

void MoveMentEndless::storeTotals() {
    // Adds the distance part, 50 points at z = 1000. A second call in the same run would add it
    // again, and checkBest must come after it to compare the full score.
    score += transform().position().z / 20.0f;
    addCoins(store(), coins);
    // Adds the run to a running sum over runs, unlike kBestScore, which holds a single run's
    // score.
    store().setFloat(keys::kScore, finiteFloat(store(), log(), keys::kScore) + score);
}

rider::BestCheck MoveMentEndless::checkBest() {
    const float best = finiteFloat(store(), log(), keys::kBestScore);
    // A tie keeps the old record, and so does a NaN score, since the comparison is then false.
    if (!(best < score)) return {.shownBest = common::shown(best)};
    store().setFloat(keys::kBestScore, score);
    return {.newBest = true, .shownNewBest = common::shown(score)};
}

void MoveMentEndless::showPanel(bool afterNewBest) {
    rider::fillPanel(parts_, std::to_string(coins), common::shown(score),
                     std::to_string(store().getInt(keys::kTotalCoins)));
    // The bonus row says what was paid on top of the run's coins: the pickups' bonus, and
    // after a new best its 300 too (a blank row read as nothing paid).
    const std::int64_t bonus = static_cast<std::int64_t>(coinsEarned) + (afterNewBest ? rider::kNewBestBonus : 0);
    // With 50 bonus coins, a new best shows +350 and any other run +50. The sum is 64-bit so that
    // adding the 300 cannot overflow.
    common::setText(CoinText, 3, "+" + std::to_string(bonus));
}

eng::Routine MoveMentEndless::TheBestScore() {
    // The score text is made when the routine is created, while the panel reads its values when
    // the callback runs. The callback holds this, so the rider must still exist then.
    return rider::newBestBanner(parts_, BestScore, common::shown(score), [this] { showPanel(true); });
}

void MoveMentEndless::RestartGame() {
    // The upper bound is exclusive: the draw is 0, 1 or 2.
    rand = random().range(0, 3);
    engine().loadScene(endlessRestartScene(rand));
}

} // namespace game
