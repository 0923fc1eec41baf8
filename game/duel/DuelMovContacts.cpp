// The duel rider's contacts, pickups, power-ups, teleport flight, crash and game over.
// Contacts with "obstacle" or "Enemy" end the match through triggers as well as through
// collisions; the result is a kill score added to "Kills" and compared with "BestKills".
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/duel/DuelMov.h"
#include "game/rider/RiderPowerUps.h"
#include "game/rider/RiderSteps.h"
#include "game/state/Purse.h"
#include "game/state/StoredKeys.h"

namespace game::duel {

namespace {

constexpr std::int32_t kNewBestBonus = 300;

bool crashes(const eng::GameObject& other) { return other.compareTag("obstacle") || other.compareTag("Enemy"); }

} // namespace

void DuelMov::onCollisionEnter(eng::GameObject& other) {
    if (crashes(other)) DeadActions();
    else if (other.compareTag("gameover")) rider::quietEnd(object(), VehicleSound, speed, isdead);
}

void DuelMov::onTriggerEnter(eng::GameObject& other) {
    if (crashes(other)) DeadActions();
    const rider::PickupEffect* e = rider::pickupFor(other.tag());
    if (!e || (e->skippedAfterCrash && isdead)) return;
    if (other.compareTag("tele")) {
        isTele = true;
        lookfornext = false;
        return;
    }
    collect(other);
    if (other.compareTag("disc")) {
        rider::play(TheParticle);
        rider::play(particlesound);
    } else if (other.compareTag("coin")) {
        rider::play(coinSound);
        rider::play(CoinParticles);
    } else if (other.compareTag("speed")) {
        startRoutine(HideColliders());
        log().write("speed");
    } else if (other.compareTag("magnet")) {
        startRoutine(MagnetTime());
    }
}

void DuelMov::collect(eng::GameObject& pickup) {
    const rider::PickupEffect& e = *rider::pickupFor(pickup.tag());
    rider::credit(e, coins, coinsEarned, score);
    if (e.destroys) destroy(pickup);
}

eng::Routine DuelMov::HideColliders() {
    return rider::speedBoost(
        {&store(), &SpeedWarp, &isboost, &iswheelie, &speed, &SpeedOverIndicator, kBoostSpeed, kCruiseSpeed});
}

eng::Routine DuelMov::MagnetTime() { return rider::magnetTime({&store(), &TheMagnetTime, &MagnetTTime}); }

eng::Routine DuelMov::killTheEffect() { return rider::hideAfter(FlyEffect, 0.6f); }

void DuelMov::shouldTele() {
    const rider::Flight f = rider::teleportStep(
        {object(), isTele, lookfornext, thetelepos, thecol, FlyEffect, speed, VehicleSound, TheModels}, time().deltaTime);
    if (f != rider::Flight::Arrived) return;
    selectCar();
    rider::play(VehicleSound);
    startRoutine(killTheEffect());
}

rider::CrashParts DuelMov::crashParts() {
    return {object(), VehicleSound, isdead, speed, SpeedWarp, TheModel, Playercam, RagdollCam, GameOverObjects};
}

void DuelMov::DeadActions() { rider::crashSequence(engine(), crashParts()); }

void DuelMov::fallCrash() { rider::fallCrash(engine(), crashParts(), OnScreenHud, TheControls, PauseTheGame); }

void DuelMov::gameOverStep() {
    rider::stop(VehicleSound);
    if (SpeedWarp) SpeedWarp->stop();
    rider::setTrigger(thecol, true);
    rider::hideRunHud(OnScreenHud, PauseTheGame, TheControls);
    rider::setText(TheDistanceTex, "");
    if (!closeCoins) storeTotalsOnce();
    if (!closeIt && decideBest()) return;
    rider::toggleOnFire1(input(), StuffHolder);
}

void DuelMov::storeTotalsOnce() {
    addCoins(store(), coins);
    store().setInt(keys::kKills, store().getInt(keys::kKills) + score);
    closeCoins = true;
}

bool DuelMov::decideBest() {
    const std::int32_t best = store().getInt(keys::kBestKills);
    if (best < score) {
        store().setInt(keys::kBestKills, score);
        rider::setText(BestDistanceText, 0, std::to_string(score));
        addCoins(store(), kNewBestBonus);
        startRoutine(TheBestScore());
        closeIt = true;
        return true;
    }
    rider::setText(BestDistanceText, 1, std::to_string(best));
    rider::fillPanel({GameOverImage, ScoreText, CoinText, BestDistanceText}, std::to_string(coins),
                     std::to_string(score), std::to_string(store().getInt(keys::kTotalCoins)));
    rider::setText(CoinText, 3, "+" + std::to_string(coinsEarned));
    return false;
}

eng::Routine DuelMov::TheBestScore() {
    rider::show(PauseTheGame, false);
    rider::show(BestScore, true);
    rider::setText(BestDistanceText, 1, std::to_string(score));
    co_await eng::Wait{2.0f};
    rider::show(BestScore, false);
    rider::fillPanel({GameOverImage, ScoreText, CoinText, BestDistanceText}, std::to_string(coins),
                     std::to_string(score), std::to_string(store().getInt(keys::kTotalCoins)));
}

} // namespace game::duel
