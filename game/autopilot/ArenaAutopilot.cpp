#include "game/autopilot/ArenaAutopilot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SweepScreen.h"
#include "engine/store/SettingsStore.h"
#include "game/duel/DuelMov.h"
#include "game/state/StoredKeys.h"

namespace game::autopilot {

namespace {

using eng::Vec3;

/// The plan: how far ahead it rides (seconds), in steps of this many seconds, swept for
/// what is in the way every few steps.
constexpr float kHorizon = 1.8f;
constexpr float kStep = 1.0f / 30.0f;
constexpr int kStepsPerSweep = 3;
constexpr int kStepsPerPlan = static_cast<int>(kHorizon / kStep + 0.5f);
constexpr std::size_t kSweepsPerPlan = kStepsPerPlan / kStepsPerSweep;
/// The sweep: a sphere a little wider than the bike, at the height of trail posts and just
/// clear of the floor; the first starts clear of the bike's own volumes.
constexpr float kSweepRadius = 1.0f;
constexpr float kSweepHeight = 1.05f;
constexpr float kSweepStart = 1.6f;
/// The floor's open edge (half its size) less a margin.
constexpr float kEdge = 120.0f - 4.0f;
/// An opponent met closer than this is a crash; a wall it will have laid by then, closer
/// than the second (laid up to a moment before the bike gets there).
constexpr float kBodyMiss = 3.5f;
constexpr float kWallMiss = 1.8f;
constexpr float kWallLead = 0.3f;
/// A cut: the bike passes within this of an opponent's way, this long before it gets there
/// (and not so long that the trail is gone).
constexpr float kCutMiss = 2.5f;
constexpr float kCutAfter = 0.35f;
constexpr float kCutWithin = 3.5f;
/// The hunt: aim this far ahead of the nearest opponent, by distance to it.
constexpr float kLeadMin = 10.0f;
constexpr float kLeadMax = 45.0f;
constexpr float kLeadPerMetre = 0.9f;
/// Room straight on from a plan's end, looked at up to this far.
constexpr float kRoomReach = 40.0f;
/// Jump an opponent's wall that is closer than this many seconds and cannot be turned from.
constexpr float kJumpWithin = 0.3f;
/// The plans weighed: let go, or hold a side for these seconds (the last: all along).
constexpr float kHolds[] = {0.1f, 0.3f, 0.6f, kHorizon};
/// Roaming: the far side of the floor, this far from its middle.
constexpr float kRoamRadius = 90.0f;

bool endsTheMatch(const eng::GameObject& o) {
    return o.compareTag("obstacle") || o.compareTag("Enemy") || o.compareTag("gameover");
}

/// What the plan's sweeps look for: what ends the match, and the lightning.
bool inTheWay(const eng::GameObject& o) { return endsTheMatch(o) || o.compareTag("speed"); }

Vec3 flat(Vec3 v) {
    v.y = 0.0f;
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : Vec3(0.0f, 0.0f, 1.0f);
}

/// Signed degrees from `from` to `to` (positive: to the right).
float angleBetween(Vec3 from, Vec3 to) {
    const float cross = from.z * to.x - from.x * to.z;
    const float dot = from.x * to.x + from.z * to.z;
    return glm::degrees(std::atan2(cross, dot));
}

/// Distance along `dir` (flat, unit) from `p` to the floor's edge.
float edgeDistance(Vec3 p, Vec3 dir) {
    float best = 1e9f;
    auto axis = [&](float pos, float d) {
        if (d > 1e-5f) best = std::min(best, (kEdge - pos) / d);
        if (d < -1e-5f) best = std::min(best, (-kEdge - pos) / d);
    };
    axis(p.x, dir.x);
    axis(p.z, dir.z);
    return std::max(best, 0.0f);
}

/// With nobody to hunt: the far side of the floor, across the middle.
Vec3 roamPoint(Vec3 at, Vec3 forward) {
    Vec3 across = flat(-at);
    if (glm::length(Vec3(at.x, 0.0f, at.z)) < 20.0f) across = forward; // in the middle: straight on
    return across * kRoamRadius - Vec3(at.x, 0.0f, at.z);
}

Vec3 forwardOf(float heading) {
    const float a = glm::radians(heading);
    return {std::sin(a), 0.0f, std::cos(a)};
}

/// The nearest thing that ends the match (or the lightning) along a sweep; 1e9 for none.
/// `trail` tells whether it is an opponent's trail post.
float sweepFor(const eng::SweepScreen& screen, Vec3 from, Vec3 to, bool& trail) {
    const Vec3 d = to - from;
    const float length = glm::length(d);
    if (length < 1e-4f) return 1e9f;
    const Vec3 origin = from + Vec3(0.0f, kSweepHeight, 0.0f);
    // Only what is in the way is swept for: the bike's own trail, its volumes and the coins
    // would be met and passed over.
    for (const eng::RaycastHit& hit : screen.sphereCastAll(origin, kSweepRadius, d / length, length, true)) {
        if (!hit.object || !inTheWay(*hit.object)) continue;
        trail = hit.object->name().find("Trail") != std::string::npos;
        return hit.distance;
    }
    return 1e9f;
}

float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float l2 = glm::dot(ab, ab);
    const float t = l2 > 1e-6f ? std::clamp(glm::dot(p - a, ab) / l2, 0.0f, 1.0f) : 0.0f;
    Vec3 gap = a + ab * t - p;
    gap.y = 0.0f;
    return glm::length(gap);
}

/// One step of the bike's own steering ramp (the rider's button steering, as it runs).
void rampStep(float& h, float& steerValue, int dir, float dt) {
    if (dir > 0) {
        if (steerValue < 0.0f) steerValue = 0.1f;
        steerValue += 2.0f * dt;
        h = std::min(steerValue, 1.0f);
    } else if (dir < 0) {
        if (steerValue > 0.0f) steerValue = -0.1f;
        steerValue -= 2.0f * dt;
        h = std::max(steerValue, -1.0f);
    } else if (h <= -0.1f) {
        h += 2.0f * dt;
        steerValue = h;
    } else if (h >= 0.1f) {
        steerValue = h;
        h -= 2.0f * dt;
    } else {
        h = steerValue = 0.0f;
    }
}

} // namespace

void ArenaAutopilot::resetFor(eng::Scene* scene) {
    scene_ = scene;
    for (HeldButton* b : {&left_, &right_, &wheelie_, &jump_}) b->release();
    previousDir_ = 0;
}

void ArenaAutopilot::releaseAll() {
    if (!scene_) return;
    for (HeldButton* b : {&left_, &right_, &wheelie_, &jump_}) b->set(*scene_, false);
}

void ArenaAutopilot::poll(eng::Engine& engine) {
    eng::Scene* scene = engine.scene();
    if (session_.enter(scene)) resetFor(scene);
    if (!scene) return;
    eng::GameObject* riderObject = scene->findWithTag("Player");
    auto* rider = riderObject ? riderObject->get<DuelMov>() : nullptr;
    if (!rider || !rider->started()) return; // not the arena, or not yet started
    const float realSeconds = engine.time().unscaledDeltaTime;
    const bool goOn = rider->isdead && session_.dueToGoOn(realSeconds); // the ad's time counts too
    if (session_.waitOutAd(*scene, realSeconds)) {
        releaseAll();
        return;
    }
    handleScreens(*scene, *rider, goOn);
    if (rider->isdead || rider->isTele || engine.store().getInt(keys::kPause) != 0) {
        releaseAll();
        return;
    }
    ride(*scene, *riderObject, *rider);
    left_.set(*scene, wantLeft_);
    right_.set(*scene, wantRight_);
    wheelie_.set(*scene, wantWheelie_);
    jump_.set(*scene, wantJump_);
}

void ArenaAutopilot::handleScreens(eng::Scene& scene, const DuelMov& rider, bool goOn) {
    if (rider.istutorial) tap(scene, eng::buttons::kTutorial);
    if (rider.isandroid) tap(scene, eng::buttons::kControls);
    if (goOn) session_.goOnWith(scene, "RestartButton");
}

ArenaAutopilot::Outcome ArenaAutopilot::ridePlan(const eng::SweepScreen& screen, Bike bike, Plan plan,
                                                 const std::vector<Opponent>& opponents, Vec3 huntPoint,
                                                 std::vector<Swept>& memo) const {
    Outcome out;
    out.clearSeconds = kHorizon;
    Vec3 swept = bike.at + forwardOf(bike.heading) * kSweepStart;
    Swept* kept = &memo[static_cast<std::size_t>(plan.dir + 1) * kSweepsPerPlan];
    for (int i = 1; i <= kStepsPerPlan; ++i) {
        const float t = static_cast<float>(i) * kStep;
        bike.at += forwardOf(bike.heading) * (bike.groundSpeed * kStep);
        bike.heading += bike.h * bike.degreesPerH * kStep;
        rampStep(bike.h, bike.steerValue, t <= plan.seconds + 1e-4f ? plan.dir : 0, kStep);
        bool blocked = std::fabs(bike.at.x) > kEdge || std::fabs(bike.at.z) > kEdge;
        if (i % kStepsPerSweep == 0 && !blocked) {
            Swept& s = kept[i / kStepsPerSweep - 1];
            if (!s.known || s.from != swept || s.to != bike.at) {
                s = {swept, bike.at, 0.0f, false, true};
                s.distance = sweepFor(screen, swept, bike.at, s.trail);
            }
            if (s.distance < 1e8f) {
                blocked = true;
                out.blockedByTrail = s.trail;
            }
            swept = bike.at;
        }
        for (const Opponent& o : opponents) {
            if (blocked) break;
            // Farther than the opponent, its wall or its way ahead can come (with a metre
            // to spare): none of the tests below can pass.
            const float dx = bike.at.x - o.at.x, dz = bike.at.z - o.at.z, d2 = dx * dx + dz * dz;
            const float beyond = o.speed * (t + kCutWithin) + kBodyMiss + 1.0f;
            if (d2 > beyond * beyond) continue;
            // Likewise for the opponent and its wall alone, which come no farther than it rides.
            const float reach = o.speed * t + kBodyMiss + 1.0f;
            if (d2 <= reach * reach) {
                const Vec3 there = o.at + o.velocity * t;
                const Vec3 walled = o.at + o.velocity * std::max(t - kWallLead, 0.0f);
                Vec3 gap = there - bike.at;
                gap.y = 0.0f;
                if (glm::length(gap) < kBodyMiss || distanceToSegment(bike.at, o.at, walled) < kWallMiss)
                    blocked = true;
            }
            // A cut: the bike passes the opponent's way before it comes, and the trail waits.
            const float v2 = glm::dot(o.velocity, o.velocity);
            if (v2 < 1.0f) continue;
            const float arrives = glm::dot(bike.at - o.at, o.velocity) / v2;
            if (arrives > t + kCutAfter && arrives < t + kCutWithin &&
                distanceToSegment(bike.at, o.at + o.velocity * arrives, o.at) < kCutMiss)
                out.cut = std::max(out.cut, 1.0f - (arrives - t) / (kCutWithin * 2.0f));
        }
        if (blocked) {
            out.clearSeconds = t - kStep;
            return out;
        }
    }
    const Vec3 ahead = forwardOf(bike.heading);
    out.endAt = bike.at;
    out.endAhead = ahead;
    out.roomAtEnd = std::min(kRoomReach, edgeDistance(bike.at, ahead)); // at most: sweepRoom narrows it
    out.huntError = std::fabs(angleBetween(ahead, flat(huntPoint - bike.at)));
    return out;
}

void ArenaAutopilot::sweepRoom(const eng::SweepScreen& screen, Outcome& o) {
    bool trail = false;
    o.roomAtEnd = std::min(sweepFor(screen, o.endAt, o.endAt + o.endAhead * kRoomReach, trail), o.roomAtEnd);
}

void ArenaAutopilot::ride(eng::Scene& scene, const eng::GameObject& riderObject, const DuelMov& rider) {
    const Vec3 at = riderObject.transform().position();
    const Vec3 forward = flat(riderObject.transform().rotation() * Vec3(0.0f, 0.0f, 1.0f));
    Bike bike;
    bike.at = {at.x, 0.0f, at.z};
    bike.heading = glm::degrees(std::atan2(forward.x, forward.z));
    bike.h = rider.h;
    bike.steerValue = rider.SteerValue;
    bike.groundSpeed = std::max(rider.speed * rider.speed, 25.0f);
    bike.degreesPerH = 5.0f * rider.SteerMultiplier * scene.engine().store().getFloat(keys::kSteer);

    std::vector<Opponent> opponents;
    const eng::GameObject* nearest = nullptr;
    float nearestDistance = 1e9f;
    for (const eng::GameObject* e : scene.findAllWithTag("Enemy")) {
        const eng::NavAgent* agent = e->get<eng::NavAgent>();
        opponents.push_back({e->transform().position(), agent ? agent->velocity() : Vec3(0.0f)});
        opponents.back().velocity.y = 0.0f;
        opponents.back().speed = glm::length(opponents.back().velocity);
        Vec3 to = e->transform().position() - at;
        to.y = 0.0f;
        const float d = glm::length(to);
        if (d < nearestDistance) {
            nearestDistance = d;
            nearest = e;
        }
    }
    Vec3 huntPoint = at + roamPoint(at, forward);
    if (nearest) {
        const Vec3 q = nearest->transform().position();
        const Vec3 heading = flat(nearest->transform().rotation() * Vec3(0.0f, 0.0f, 1.0f));
        huntPoint = q + heading * std::clamp(nearestDistance * kLeadPerMetre, kLeadMin, kLeadMax);
    }

    Plan best;
    Outcome bestOutcome;
    float bestScore = -1e9f;
    // Every sweep of this frame's plans stays in this box (of the room at their ends, a few go to the world).
    const float reach = bike.groundSpeed * kHorizon + kSweepStart + kSweepRadius + 1.0f;
    const float low = kSweepHeight - kSweepRadius - 1.0f, high = kSweepHeight + kSweepRadius + 1.0f;
    eng::SweepScreen& screen = screen_;
    screen.gather(scene.physics(), {bike.at.x - reach, low, bike.at.z - reach},
                  {bike.at.x + reach, high, bike.at.z + reach}, inTheWay);
    swept_.assign(3 * kSweepsPerPlan, Swept{}); // one row of sweeps for each way of steering
    auto weigh = [&](Plan plan) {
        Outcome o = ridePlan(screen, bike, plan, opponents, huntPoint, swept_);
        const bool clear = o.clearSeconds >= kHorizon - 1e-4f;
        auto scoreOf = [&] {
            float score = o.clearSeconds * 1000.0f;
            if (clear)
                score += 10000.0f + o.cut * 400.0f + o.roomAtEnd * 5.0f - o.huntError +
                         (plan.dir == previousDir_ ? 12.0f : 0.0f);
            return score;
        };
        float score = scoreOf();
        // The score only grows with the room ahead: a plan that cannot win even with all the
        // room it may have is not swept for it.
        if (clear && score > bestScore) {
            sweepRoom(screen, o);
            score = scoreOf();
        }
        if (score > bestScore) {
            bestScore = score;
            best = plan;
            bestOutcome = o;
        }
    };
    weigh({0, 0.0f});
    for (int dir : {-1, 1})
        for (float hold : kHolds) weigh({dir, hold});
    const int dir = best.seconds > 0.0f ? best.dir : 0;
    wantRight_ = dir > 0;
    wantLeft_ = dir < 0;
    previousDir_ = dir;
    wantJump_ = bestOutcome.clearSeconds < kJumpWithin && bestOutcome.blockedByTrail;
    wantWheelie_ = false;
}

} // namespace game::autopilot
