/*
 * Counts obstacles that pass close to the rider, and forwards pickups and crashes to the
 * MoveMentEndless on this object or a parent. onTriggerEnter raises Counter and isObstacle, update
 * draws the label from them, and ResetCounter clears both.
 */
#include "game/endless/NearMiss.h"

#include "engine/core/Engine.h"
#include "engine/store/SettingsStore.h"
#include "game/common/RefActions.h"
#include "game/endless/MoveMentEndless.h"
#include "game/state/StoredKeys.h"

namespace game {

MoveMentEndless* NearMiss::rider() const { return object().getInParents<MoveMentEndless>(); }

void NearMiss::update() {
    if (isObstacle) {
        common::showObjectOf(TheNearText, true);
        common::setText(TheNearText, "Near Miss X " + std::to_string(Counter));
    } else {
        common::showObjectOf(TheNearText, false);
    }
}

void NearMiss::onTriggerEnter(eng::GameObject& other) {
    const std::string& tag = other.tag();
    if (tag == "obstacle" && store().getInt(keys::kDead) == 0) {
        isObstacle = true;
        ++Counter;
        // Each near miss starts its own timer: with misses at 0 s and 3 s, the first timer clears
        // the count of 2 at 4 s.
        startRoutine(ResetCounter());
    }
    MoveMentEndless* r = rider();
    // Near misses are counted even without a rider; pickups need one.
    if (!r) return;
    if (tag == "disc") r->TheDisc(other);
    if (tag == "coin") r->TheCoin(other);
    if (tag == "speed") r->TheSpeed(other);
    if (tag == "magnet") r->TheMagnet(other);
    if (tag == "tele") {
        // The same two flags that startTeleport sets.
        r->isTele = true;
        r->lookfornext = false;
    }
}

void NearMiss::onCollisionEnter(eng::GameObject& other) {
    if (other.tag() != "obstacle") return;
    if (MoveMentEndless* r = rider()) r->DeadActions();
    log().debug("Dead");
}

eng::Routine NearMiss::ResetCounter() {
    co_await eng::Wait{4.0f};
    Counter = 0;
    isObstacle = false;
}

} // namespace game
