// The endless rider's pickups, power-ups, coin attraction and teleport flight.
#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/endless/CoinScript.h"
#include "game/endless/MoveMentEndless.h"
#include "game/rider/RiderPowerUps.h"
#include "game/rider/RiderCrash.h"
#include "game/state/StoredKeys.h"

namespace game {

// Turns trigger contacts into coins, score, boost reserve and timed effects. The tag picks a
// handler; those for discs, coins, speed and magnets go through collect, and their sounds,
// particles and routines run only if it accepts the pickup. A "tele" contact just sets flags, and
// shouldTele then steps the flight until it arrives. CoinMan switches the attraction of the listed
// coins from the stored "dead" and "magnet" values. NearMiss calls the same handlers for pickups
// entering its own volume.
void MoveMentEndless::onTriggerEnter(eng::GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == "disc" && !isdead) TheDisc(other);
    if (tag == "coin" && !isdead) TheCoin(other);
    if (tag == "speed" && !isdead) {
        TheSpeed(other);
        log().debug("speed");
    }
    if (tag == "magnet") TheMagnet(other);
    if (tag == "tele") startTeleport();
}

bool MoveMentEndless::collect(std::string_view tag, eng::GameObject& pickup) {
    // Once the run's totals are stored, a pickup credits nothing and stays in place, so the final
    // coins and score no longer change here.
    if (closeCoins) return false;
    // The lookup result is used unchecked, so a new tag passed to collect needs an entry in the
    // pickup table first.
    const rider::PickupEffect& e = *rider::pickupFor(tag);
    rider::credit(e, coins, coinsEarned, score);
    // Not capped here; BoostPart cuts the reserve back to 10.
    boostValue += e.boost;
    if (e.destroys) destroy(pickup);
    return true;
}

void MoveMentEndless::TheDisc(eng::GameObject& TheO) {
    if (!collect("disc", TheO)) return;
    common::play(TheParticle);
    common::play(particlesound);
}

void MoveMentEndless::TheCoin(eng::GameObject& TheO) {
    if (!collect("coin", TheO)) return;
    common::play(coinSound);
    common::play(CoinParticles);
}

void MoveMentEndless::Magnet(eng::GameObject& TheO) { TheCoin(TheO); }

void MoveMentEndless::TheSpeed(eng::GameObject& TheO) {
    if (!collect("speed", TheO)) return;
    startRoutine(HideColliders());
}

void MoveMentEndless::TheMagnet(eng::GameObject& TheO) {
    if (!collect("magnet", TheO)) return;
    startRoutine(MagnetTime());
}

void MoveMentEndless::TheTele(eng::GameObject&) { startTeleport(); }

// Setting isTele also suspends TheWheeliePart and the guard rail check in RoadEdge for as long as
// the flight lasts.
void MoveMentEndless::startTeleport() {
    isTele = true;
    lookfornext = false;
}

void MoveMentEndless::AddCoin(eng::GameObject& TheC) { TheCoins.emplace_back(&TheC); }

eng::Routine MoveMentEndless::HideColliders() {
    return rider::speedBoost(parts_, {.boostSpeed = 120.0f, .cruiseSpeed = 40.0f});
}

eng::Routine MoveMentEndless::MagnetTime() { return rider::magnetTime(parts_); }

eng::Routine MoveMentEndless::killTheEffect() { return rider::hideAfter(FlyEffect, 0.6f); }

void MoveMentEndless::CoinMan() {
    const double now = time().time;
    if (now <= CoinTimestmp) return;
    // Limits the pass to about once a second: after one at 12.3 the next comes past 13.3, so coins
    // can follow a magnet change up to a second late.
    CoinTimestmp = static_cast<float>(now + 1.0);
    for (const eng::ObjectRef& coin : TheCoins) {
        // Coins stay listed after they are collected, so emptied references are skipped.
        if (!coin) continue;
        auto* attraction = coin->get<CoinScript>();
        if (!attraction) continue;
        const bool on = store().getInt(keys::kDead) == 0 && store().getInt(keys::kMagnet) == 1;
        // Set both ways, so the attraction also goes off again when the magnet ends or the rider
        // dies.
        attraction->setEnabled(on);
    }
}

void MoveMentEndless::magnetCountdown() { rider::magnetCountdown(parts_, time().deltaTime); }

void MoveMentEndless::shouldTele() {
    if (isTele) common::show(TheLight, false);
    const rider::Flight f = rider::teleportStep(parts_, time().deltaTime);
    // The follow-up below belongs to the step that reports arrival; other steps end here.
    if (f != rider::Flight::Arrived) return;
    selectCar();
    common::play(VehicleSound);
    startRoutine(killTheEffect());
}

} // namespace game
