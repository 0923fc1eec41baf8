#include "game/autopilot/ArenaAutopilot.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/SettingsStore.h"
#include "game/duel/DuelMov.h"
#include "game/state/StoredKeys.h"

namespace game::autopilot {

namespace {

using eng::Vec3;

/// Headings weighed each frame, degrees from the bike's own (positive: to its right).
constexpr float kFan[] = {-100.0f, -60.0f, -30.0f, -14.0f, 0.0f, 14.0f, 30.0f, 60.0f, 100.0f};
/// The sweep: a sphere a little wider than the bike, at the height of trail posts and just
/// clear of the floor (a sweep starting inside the floor costs a penetration test a body).
constexpr float kSweepRadius = 1.0f;
constexpr float kSweepHeight = 1.05f;
/// Sweeps start this far out along their heading, clear of the bike's own volumes (a sweep
/// starting inside a body pays a penetration test for it, and the bike is never a danger).
constexpr float kSweepStart = 2.1f;
/// The floor's open edge (half its size) less a margin.
constexpr float kEdge = 120.0f - 6.0f;
/// A heading is clear when nothing is met within this many seconds of riding, plus a margin.
constexpr float kClearSeconds = 1.6f;
constexpr float kClearMargin = 8.0f;
/// The hunt: aim this far ahead of the nearest opponent, by distance to it.
constexpr float kLeadMin = 10.0f;
constexpr float kLeadMax = 45.0f;
constexpr float kLeadPerMetre = 0.9f;
/// Opponents are met where they will be: their paths are looked at over this many seconds,
/// in steps, and passing closer than kMissBy to one counts as meeting it.
constexpr float kForesight = 1.6f;
constexpr float kForesightStep = 0.2f;
constexpr float kMissBy = 4.5f;
/// Within this angle the bike rides straight; wheelie on straights clear this far.
constexpr float kDeadBand = 4.0f;
constexpr float kWheelieClear = 90.0f;
/// Jump a trail between these distances ahead (the second in seconds of riding).
constexpr float kJumpFrom = 3.0f;
constexpr float kJumpWithin = 0.6f;
/// Score bonus of keeping last frame's heading.
constexpr float kKeepBonus = 10.0f;
/// Roaming: the far side of the floor, this far from its middle.
constexpr float kRoamRadius = 90.0f;

bool endsTheMatch(const eng::GameObject& o) {
    return o.compareTag("obstacle") || o.compareTag("Enemy") || o.compareTag("gameover");
}

Vec3 flat(Vec3 v) {
    v.y = 0.0f;
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : Vec3(0.0f, 0.0f, 1.0f);
}

/// `dir` turned by `degrees` about y (positive to the right, as the bike turns).
Vec3 turned(Vec3 dir, float degrees) {
    const float a = glm::radians(degrees);
    return {dir.x * std::cos(a) + dir.z * std::sin(a), 0.0f, -dir.x * std::sin(a) + dir.z * std::cos(a)};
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

} // namespace

void ArenaAutopilot::resetFor(eng::Scene* scene) {
    scene_ = scene;
    for (HeldButton* b : {&left_, &right_, &wheelie_, &jump_}) b->release();
    havePrevious_ = false;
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
    if (rider.istutorial) tap(scene, "TutorialButton");
    if (rider.isandroid) tap(scene, "ControlsButton");
    if (goOn) session_.goOnWith(scene, "RestartButton");
}

ArenaAutopilot::Clearance ArenaAutopilot::clearance(eng::Scene& scene, Vec3 from, Vec3 dir, float reach) const {
    Clearance c;
    c.distance = edgeDistance(from, dir);
    const Vec3 origin = from + dir * kSweepStart + Vec3(0.0f, kSweepHeight, 0.0f);
    for (const eng::RaycastHit& hit :
         scene.physics().sphereCastAll(origin, kSweepRadius, dir, std::max(reach - kSweepStart, 0.0f), true)) {
        if (!hit.object || !endsTheMatch(*hit.object)) continue;
        if (hit.distance + kSweepStart < c.distance) {
            c.distance = hit.distance + kSweepStart;
            c.trail = hit.object->name().find("Trail") != std::string::npos;
        }
        break; // nearest first
    }
    return c;
}

float ArenaAutopilot::opponentAhead(eng::Scene& scene, Vec3 at, Vec3 dir, float groundSpeed) const {
    float nearest = 1e9f;
    for (const eng::GameObject* e : scene.findAllWithTag("Enemy")) {
        const eng::NavAgent* agent = e->get<eng::NavAgent>();
        const Vec3 v = agent ? agent->velocity() : Vec3(0.0f);
        const Vec3 q = e->transform().position();
        for (float t = kForesightStep; t <= kForesight + 1e-4f; t += kForesightStep) {
            Vec3 gap = (q + v * t) - (at + dir * groundSpeed * t);
            gap.y = 0.0f;
            if (glm::length(gap) < kMissBy) {
                nearest = std::min(nearest, groundSpeed * t);
                break;
            }
        }
    }
    return nearest;
}

float ArenaAutopilot::huntAngle(eng::Scene& scene, Vec3 at, Vec3 forward) {
    const eng::GameObject* nearest = nullptr;
    float best = 1e9f;
    for (const eng::GameObject* e : scene.findAllWithTag("Enemy")) {
        Vec3 to = e->transform().position() - at;
        to.y = 0.0f;
        const float d = glm::length(to);
        if (d < best) {
            best = d;
            nearest = e;
        }
    }
    hunting_ = nearest != nullptr;
    if (!nearest) return angleBetween(forward, flat(roamPoint(at, forward)));
    const Vec3 q = nearest->transform().position();
    const Vec3 heading = flat(nearest->transform().rotation() * Vec3(0.0f, 0.0f, 1.0f));
    const Vec3 aim = q + heading * std::clamp(best * kLeadPerMetre, kLeadMin, kLeadMax);
    return angleBetween(forward, flat(aim - at));
}

void ArenaAutopilot::ride(eng::Scene& scene, const eng::GameObject& riderObject, const DuelMov& rider) {
    const Vec3 at = riderObject.transform().position();
    const Vec3 forward = flat(riderObject.transform().rotation() * Vec3(0.0f, 0.0f, 1.0f));
    const float groundSpeed = std::max(rider.speed * rider.speed, 25.0f);
    const float need = groundSpeed * kClearSeconds + kClearMargin;
    const float reach = need + 10.0f; // straight ahead: far enough to judge a wheelie
    const float hunt = huntAngle(scene, at, forward);

    // The heading chosen last frame, seen from the bike's heading now, is weighed too and
    // preferred a little: the bike keeps to one way round a block instead of swaying.
    const float previous = havePrevious_ ? angleBetween(forward, previousHeading_) : 0.0f;
    float bestOffset = 0.0f, bestScore = -1e9f;
    Clearance ahead;
    auto weigh = [&](float offset, float bonus) {
        const Vec3 dir = turned(forward, offset);
        Clearance c = clearance(scene, at, dir, offset == 0.0f ? kWheelieClear + 10.0f : reach);
        c.distance = std::min(c.distance, opponentAhead(scene, at, dir, groundSpeed));
        if (offset == 0.0f) ahead = c;
        const float safety = c.distance >= need ? 0.0f : -1000.0f * (1.0f - c.distance / need);
        const float score = safety - std::fabs(hunt - offset) - 0.15f * std::fabs(offset) + bonus;
        if (score > bestScore) {
            bestScore = score;
            bestOffset = offset;
        }
    };
    for (float offset : kFan) weigh(offset, 0.0f);
    if (havePrevious_ && std::fabs(previous) <= kFan[std::size(kFan) - 1]) weigh(previous, kKeepBonus);
    // An opponent's trail close ahead, too close to turn away from: jump it (a jump
    // clears a post from about 3 m before it).
    wantJump_ = ahead.trail && ahead.distance > kJumpFrom && ahead.distance < groundSpeed * kJumpWithin;
    wantWheelie_ = !wantJump_ && hunting_ && ahead.distance > kWheelieClear && std::fabs(hunt) < 10.0f;
    const float turnRate = 5.0f * rider.SteerMultiplier * scene.engine().store().getFloat(keys::kSteer);
    // Between two clear headings of the fan, the hunt itself.
    const bool huntClear = std::fabs(hunt - bestOffset) < 14.0f && bestScore > -500.0f;
    const float target = huntClear ? hunt : bestOffset;
    previousHeading_ = turned(forward, target);
    havePrevious_ = true;
    steer(target, rider.h, turnRate);
}

void ArenaAutopilot::steer(float offsetDegrees, float h, float turnRate) {
    // Let go early: the button ramp takes h back to 0 at 2 per second, turning on meanwhile.
    const float coast = turnRate * h * std::fabs(h) / 4.0f;
    const float remaining = offsetDegrees - coast;
    wantRight_ = remaining > kDeadBand;
    wantLeft_ = remaining < -kDeadBand;
}

} // namespace game::autopilot
