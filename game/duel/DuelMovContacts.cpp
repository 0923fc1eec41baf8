// The duel rider's contacts, pickups, power-ups, teleport flight, crash and game over.
// Contacts with "obstacle" or "Enemy" end the match through triggers as well as through
// collisions; the result is a kill score added to "Kills" and compared with "BestKills".
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/duel/DuelMov.h"
#include "game/duel/MatchWords.h"
#include "game/common/RefActions.h"
#include "game/rider/RiderBest.h"
#include "game/rider/RiderCrash.h"
#include "game/rider/RiderPowerUps.h"
#include "game/state/Purse.h"
#include "game/state/StoredCounter.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {

bool crashes(const eng::GameObject& other) { return other.compareTag("obstacle") || other.compareTag("Enemy"); }

} // namespace

void DuelMov::onCollisionEnter(eng::GameObject& other) {
    if (crashes(other)) DeadActions();
    else if (other.compareTag("gameover")) rider::quietEnd(parts_);
}

void DuelMov::onTriggerEnter(eng::GameObject& other) {
    if (crashes(other)) DeadActions();
    const rider::PickupEffect* e = rider::pickupFor(other.tag());
    if (!e) return;
    // Discs, coins and speed count only while riding; magnets and the gate also after the end.
    const bool onlyWhileRiding = !other.compareTag("magnet") && !other.compareTag("tele");
    if (onlyWhileRiding && isdead) return;
    if (other.compareTag("tele")) {
        isTele = true;
        lookfornext = false;
        return;
    }
    collect(other);
    if (other.compareTag("disc")) {
        common::play(TheParticle);
        common::play(particlesound);
    } else if (other.compareTag("coin")) {
        common::play(coinSound);
        common::play(CoinParticles);
    } else if (other.compareTag("speed")) {
        common::show(SpeedOverIndicator, true); // the lightning's hint, hidden as the boost ends
        startRoutine(HideColliders());
        log().debug("speed");
    } else if (other.compareTag("magnet")) {
        startRoutine(MagnetTime()); // "magnet" is 1 from its first step on
        magnetCoins_.attract(true);
    }
}

void DuelMov::collect(eng::GameObject& pickup) {
    const rider::PickupEffect& e = *rider::pickupFor(pickup.tag());
    rider::credit(e, coins, coinsEarned, score);
    if (e.destroys) destroy(pickup);
}

eng::Routine DuelMov::HideColliders() {
    return rider::speedBoost(parts_, {.boostSpeed = kBoostSpeed, .cruiseSpeed = kCruiseSpeed});
}

eng::Routine DuelMov::MagnetTime() { return rider::magnetTime(parts_); }

eng::Routine DuelMov::killTheEffect() { return rider::hideAfter(FlyEffect, 0.6f); }

void DuelMov::shouldTele() {
    const rider::Flight f = rider::teleportStep(parts_, time().deltaTime);
    if (f != rider::Flight::Arrived) return;
    selectCar();
    common::play(VehicleSound);
    startRoutine(killTheEffect());
}

void DuelMov::DeadActions() { rider::crashSequence(parts_); }

void DuelMov::fallCrash() { rider::fallCrash(parts_); }

void DuelMov::gameOverStep() {
    common::stop(VehicleSound);
    if (SpeedWarp) SpeedWarp->stop();
    rider::setTrigger(thecol, true);
    rider::hideRunHud(parts_);
    common::setText(TheDistanceTex, "");
    if (rider::settleRun(*this)) return;
    rider::toggleOnFire1(input(), StuffHolder);
}

void DuelMov::storeTotals() {
    addCoins(store(), coins);
    addToCounter(store(), keys::kKills, score);
}

rider::BestCheck DuelMov::checkBest() {
    const std::int32_t best = store().getInt(keys::kBestKills);
    if (!(best < score)) return {.shownBest = std::to_string(best)};
    store().setInt(keys::kBestKills, score);
    return {.newBest = true, .shownNewBest = pointCount(score)};
}

void DuelMov::showPanel(bool afterNewBest) {
    rider::fillPanel(parts_, std::to_string(coins), std::to_string(score),
                     std::to_string(store().getInt(keys::kTotalCoins)));
    // After the banner the bonus row shows what was paid on top of the match's coins, the
    // new best's 300 included.
    common::setText(CoinText, 3, "+" + std::to_string(coinsEarned + (afterNewBest ? rider::kNewBestBonus : 0)));
    common::setText(KillsText, 1, std::to_string(kills()));
}

eng::Routine DuelMov::TheBestScore() {
    return rider::newBestBanner(parts_, BestScore, std::to_string(score), [this] { showPanel(true); });
}

} // namespace game
