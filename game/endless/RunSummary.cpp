/*
 * Reads the rider's run state into a plain struct without changing the scene. With no rider the
 * defaults are returned, and the end reason is worked out only once the run is over.
 */
#include "game/endless/RunSummary.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/endless/MoveMentEndless.h"
#include "game/state/StoredKeys.h"

namespace game {

RunSummary summariseRun(const eng::Scene& scene) {
    RunSummary s;
    eng::GameObject* rider = scene.findWithTag("Player");
    auto* m = rider ? rider->get<MoveMentEndless>() : nullptr;
    if (!m) return s;
    s.hasRider = true;
    s.over = m->isdead;
    s.distance = m->finalDist;
    s.score = m->score;
    s.coins = m->coins;
    if (!s.over) return s;
    // Height is tested first, so a dead rider at y = -25 counts as a fall whatever "dead" holds.
    if (rider->transform().position().y <= -20.0f) s.end = "fall";
    else if (scene.engine().store().getInt(keys::kDead) == 0) s.end = "gameover"; // the quiet end leaves "dead" at 0
    else s.end = "crash";
    return s;
}

} // namespace game
