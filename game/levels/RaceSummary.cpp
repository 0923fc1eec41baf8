#include "game/levels/RaceSummary.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/levels/GameOverCS.h"
#include "game/levels/MoveMent.h"
#include "game/levels/RaceCountdown.h"
#include "game/rider/RiderCrash.h"

namespace game::levels {

namespace {

template <class T>
const T* firstOf(const eng::Scene& scene) {
    const auto all = scene.all<T>();
    return all.size() > 0 ? *all.begin() : nullptr;
}

/// Race seconds since GO at scene time `t` (scene seconds in a race with no countdown).
double raceClock(const RaceCountdown* count, double t) { return count ? count->raceSeconds(t) : t; }

} // namespace

void RaceWatch::observe(const eng::Scene& scene) {
    const GameOverCS* finish = firstOf<GameOverCS>(scene);
    race_ = finish != nullptr;
    if (!race_ || over()) return;
    const RaceCountdown* count = firstOf<RaceCountdown>(scene);
    const double now = raceClock(count, scene.engine().time().sceneTime);
    const double dt = now - seconds_;
    seconds_ = now;
    if (finish->result() != RaceResult::Racing) {
        finished(*finish, raceClock(count, finish->rivalArrivedAt()));
        return;
    }
    racing(now, dt, *finish);
    for (MoveMent* m : scene.all<MoveMent>()) {
        if (!m->isdead) continue;
        end_ = m->object().transform().position().y <= rider::kFallHeight ? "fall" : "crash";
    }
}

void RaceWatch::racing(double now, double dt, const GameOverCS& finish) {
    if (finish.TheEnemy) {
        rivalZ_ = finish.TheEnemy->transform().position().z;
        if (!rivalStartZ_) rivalStartZ_ = rivalZ_;
    }
    if (finish.ThePlayer) playerZ_ = finish.ThePlayer->transform().position().z;
    if (now <= 0.0) return; // still on the line
    if (finish.isenemy || (finish.TheEnemy && finish.ThePlayer && rivalZ_ > playerZ_)) rivalAhead_ += dt;
}

void RaceWatch::finished(const GameOverCS& finish, double rivalArrival) {
    if (finish.result() == RaceResult::Lost) {
        end_ = "lost";
        margin_ = static_cast<float>(rivalArrival - seconds_);
        return;
    }
    end_ = "won";
    // The rival is still on the road, with the road from its place to where the player
    // touched the line left to ride (the player's place one frame before, a metre short).
    const float covered = rivalStartZ_ ? rivalZ_ - *rivalStartZ_ : 0.0f;
    if (covered > 0.0f && seconds_ > 0.0) margin_ = static_cast<float>((playerZ_ - rivalZ_) * seconds_ / covered);
}

} // namespace game::levels
