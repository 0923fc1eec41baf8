#include "game/autopilot/LevelAutopilot.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/SettingsStore.h"
#include "game/levels/GameOverCS.h"
#include "game/levels/MoveMent.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/levels/LevelTable.h"
#include "game/state/StoredKeys.h"

namespace game::autopilot {

namespace {

namespace lv = game::scenes::levels;
using game::levels::MoveMent;

/// How far ahead the sweeps look.
constexpr float kLookAhead = 260.0f;
/// The sweep's sphere: the rider's half width and a margin.
constexpr float kSweepRadius = 0.75f;
/// Close enough to the target x to stop steering.
constexpr float kOnTarget = 0.12f;
/// Road a lane change takes at cruising speed: the first lane (the ramp builds up), and
/// each further lane at full steer.
constexpr float kFirstLaneChange = 40.0f;
constexpr float kNextLaneChange = 26.0f;

} // namespace

void LevelAutopilot::resetFor(eng::Engine& engine) {
    scene_ = engine.scene();
    releaseAll();
    watch_ = {};
    targetLane_ = -1;
    // Only a race draws its style, so other scenes' runs stay as their seeds make them.
    if (!scene_ || scene_->all<game::levels::GameOverCS>().size() == 0) return;
    lanes_ = lv::levelSpec(levelOfScene(scene_->buildIndex())).lanes;
    wheelieClear_ = engine.random().range(62.0f, 78.0f);
    laneCost_ = engine.random().range(24.0f, 36.0f);
}

void LevelAutopilot::releaseAll() {
    left_.release();
    right_.release();
    wheelie_.release();
}

void LevelAutopilot::poll(eng::Engine& engine) {
    if (session_.enter(engine.scene())) resetFor(engine);
    if (!scene_) return;
    eng::Scene& scene = *scene_;
    watch_.observe(scene);
    if (!watch_.isRace()) return;
    const float realSeconds = engine.time().unscaledDeltaTime;
    const bool goOnNow = watch_.over() && session_.dueToGoOn(realSeconds); // the ad's time counts too
    if (session_.waitOutAd(scene, realSeconds)) {
        releaseAll();
        return;
    }
    if (watch_.over()) {
        releaseAll();
        if (goOnNow) goOn(engine, scene);
        return;
    }
    eng::GameObject* riderObject = scene.findWithTag("Player");
    const MoveMent* rider = riderObject ? riderObject->get<MoveMent>() : nullptr;
    if (!rider || !rider->started() || rider->isdead || engine.store().getInt(keys::kPause) != 0) {
        releaseAll();
        return;
    }
    if (rider->isandroid) tap(scene, eng::buttons::kControls);
    ride(scene, *riderObject, *rider);
}

void LevelAutopilot::goOn(eng::Engine& engine, eng::Scene& scene) {
    if (watch_.end() != "won") {
        session_.goOnWith(scene, "RestartButton");
    } else if (scene.buildIndex() >= kLastLevelScene) {
        engine.loadScene(kFirstLevelScene); // the attract mode comes round again
        session_.wentOn();
    } else {
        session_.goOnWith(scene, "NextLevelButton");
    }
}

float LevelAutopilot::clearAhead(eng::Scene& scene, float x, float z) const {
    const eng::Vec3 from{x, 0.9f, z + 1.2f};
    for (const eng::RaycastHit& hit : scene.physics().sphereCastAll(from, kSweepRadius, {0, 0, 1}, kLookAhead))
        if (hit.object && hit.object->compareTag("obstacle")) return hit.distance;
    return kLookAhead;
}

int LevelAutopilot::chooseLane(eng::Scene& scene, float x, float z) {
    int here = 0;
    for (int lane = 1; lane < lanes_; ++lane)
        if (std::abs(lv::laneX(lane, lanes_) - x) < std::abs(lv::laneX(here, lanes_) - x)) here = lane;
    std::vector<float> clear(static_cast<std::size_t>(lanes_));
    for (int lane = 0; lane < lanes_; ++lane)
        clear[static_cast<std::size_t>(lane)] = clearAhead(scene, lv::laneX(lane, lanes_), z);
    int best = here;
    float bestScore = -1e9f;
    for (int lane = 0; lane < lanes_; ++lane) {
        const int step = lane > here ? 1 : -1;
        bool reachable = true; // every lane on the way must stay clear until it has been crossed
        for (int k = here + step, j = 1; lane != here && reachable; k += step, ++j) {
            reachable =
                clear[static_cast<std::size_t>(k)] > kFirstLaneChange + kNextLaneChange * static_cast<float>(j - 1);
            if (k == lane) break;
        }
        if (!reachable) continue;
        const float score = clear[static_cast<std::size_t>(lane)] -
                            laneCost_ * static_cast<float>(std::abs(lane - here)) +
                            (lane == targetLane_ ? 8.0f : 0.0f); // keep to a choice made
        if (score > bestScore) {
            bestScore = score;
            best = lane;
        }
    }
    targetLane_ = best;
    return best;
}

void LevelAutopilot::steerTo(eng::Scene& scene, float targetX, float x, const MoveMent& rider) {
    const float dx = targetX - x;
    // Letting go brings h back to 0 at 2 per second: the rider drifts SteerMultiplier h^2 / 4 more.
    const float drift = rider.SteerMultiplier * rider.h * rider.h / 4.0f;
    const bool coasting = (dx > 0) == (rider.h > 0) && std::abs(dx) <= drift + 0.05f;
    const bool steer = std::abs(dx) > kOnTarget && !coasting;
    right_.set(scene, steer && dx > 0);
    left_.set(scene, steer && dx < 0);
}

void LevelAutopilot::ride(eng::Scene& scene, eng::GameObject& riderObject, const MoveMent& rider) {
    const eng::Vec3 p = riderObject.transform().position();
    const int lane = chooseLane(scene, p.x, p.z);
    const float targetX = lv::laneX(lane, lanes_);
    steerTo(scene, targetX, p.x, rider);
    const bool settled = std::abs(targetX - p.x) < 0.3f && std::abs(rider.h) < 0.2f;
    wheelie_.set(scene, settled && clearAhead(scene, p.x, p.z) > wheelieClear_);
}

} // namespace game::autopilot
