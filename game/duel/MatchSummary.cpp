/*
 * Reads the match's state from the rider, the stored death flag and the match clock without
 * changing any of them, and names the ending only once the rider is out.
 */
#include "game/duel/MatchSummary.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/duel/DuelMov.h"
#include "game/duel/EnergySc.h"
#include "game/rider/RiderCrash.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {

std::string endOf(const eng::Scene& scene, const DuelMov& rider) {
    const eng::SettingsStore& store = scene.engine().store();
    // The death flag is tested before the clock, so a crash is reported as "crash" even if the
    // clock stands at zero; height alone separates it from a fall.
    if (store.getInt(keys::kDead) == 1) return rider.transform().position().y <= rider::kFallHeight ? "fall" : "crash";
    for (const EnergySc* match : scene.all<EnergySc>())
        if (match->TheTime <= 0.0f) return "clock";
    return "gameover";
}

} // namespace

MatchSummary summariseMatch(const eng::Scene& scene) {
    MatchSummary s;
    const eng::GameObject* o = scene.findWithTag("Player");
    const DuelMov* rider = o ? o->get<DuelMov>() : nullptr;
    if (!rider) return s;
    s.hasRider = true;
    s.over = rider->isdead;
    if (s.over) s.end = endOf(scene, *rider);
    s.kills = rider->kills();
    s.coins = rider->coins;
    return s;
}

} // namespace game
