#include "game/autopilot/EndlessAutopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/QueryRegion.h"
#include "engine/physics/Volume.h"
#include "engine/store/SettingsStore.h"
#include "game/endless/MoveMentEndless.h"
#include "game/endless/train.h"
#include "game/rider/RiderSteps.h"
#include "game/state/BikeTable.h"
#include "game/state/StoredKeys.h"

namespace game::autopilot {

using game::MoveMentEndless;
using game::train;

namespace {

/// Places the autopilot rides at: the lane centres (even indices) and the lines between.
constexpr int kPlaces = 7;
constexpr float kPlaceX[kPlaces] = {-9.0f, -6.0f, -3.0f, 0.0f, 3.0f, 6.0f, 9.0f};
constexpr float kCruiseSpeed = 40.0f;
/// Look-ahead rays: two for hazards along the rider's sides, one for pickups on the centre
/// line, starting just ahead of the rider (its near-miss volume reaches 3 ahead).
constexpr float kRiderHalfWidth = 0.7f; // half the bike plus a steering tolerance
constexpr float kHazardRayHeight = 0.8f;
constexpr float kPickupRayHeight = 1.0f;
constexpr float kRayStart = 1.2f;
constexpr float kOwnVolumesAhead = 2.2f;
/// The beside check: a short sweep over the rider's length (from this far behind it).
constexpr float kBesideHeight = 1.2f;
constexpr float kBesideRadius = 0.75f;
constexpr float kBesideBehind = 3.0f;
/// The chaser distance under which a boost is wanted, and the one at which it may stop.
constexpr float kChaserNear = 75.0f;
constexpr float kChaserFar = 220.0f;
constexpr float kChaserClose = 25.0f;
/// Lanes clear for longer than this many seconds count as clear.
constexpr float kHorizon = 3.0f;
/// A boost goes on while the lane is clear for this many boost frames plus a cruising dodge.
constexpr float kBoostLookFrames = 3.0f;
constexpr float kCruiseDodge = 40.0f;
constexpr float kBoostLook = 80.0f;
/// How far beyond the lane look-ahead trains are watched for.
constexpr float kTrainWatch = 160.0f;

float forwardSpeedOf(float speedValue) { return speedValue * speedValue / 50.0f; }

bool isHazardTag(const eng::GameObject& o) {
    return o.compareTag("obstacle") || o.compareTag("gameover") || o.compareTag("Enemy");
}

float pickupWeight(const eng::GameObject& o, bool boosted) {
    if (o.compareTag("disc")) return 4.0f;
    // A speed pickup runs 3 s at 288 m/s that cannot be cut short: only crates and fire
    // let the rider through, so the autopilot keeps away from it.
    if (o.compareTag("speed")) return boosted ? 0.0f : -6.0f;
    if (o.compareTag("magnet")) return 2.0f;
    if (o.compareTag("coin")) return 1.0f;
    if (o.compareTag("tele")) return 1.0f;
    return 0.0f;
}

/// Seconds to move `dx` sideways from rest by holding the button and letting go.
float lateralTime(float dx, float lateralSpeed) {
    return std::sqrt(2.0f * std::fabs(dx) / std::max(lateralSpeed, 1.0f));
}

/// The stretch every look of one frame stays in (a look that strays outside it is still
/// answered, by the whole world): all places, from the beside check behind the rider to the
/// end of the train watch, at the heights of the rays and the sweep.
eng::QueryRegion lookAheadRegion(eng::Scene& scene, eng::Vec3 rider, float reach) {
    const float side = -kPlaceX[0] + kRiderHalfWidth + kBesideRadius + 1.0f;
    const float behind = kBesideBehind + kBesideRadius + 1.0f;
    const float ahead = reach + kTrainWatch + kRayStart + kOwnVolumesAhead + 1.0f;
    const float low = kHazardRayHeight - 0.5f, high = kBesideHeight + kBesideRadius + 0.5f;
    return scene.physics().region({-side, low, rider.z - behind}, {side, high, rider.z + ahead});
}

} // namespace

void EndlessAutopilot::resetFor() {
    releaseAll();
    targetPlace_ = -1;
    boosting_ = false;
}

void EndlessAutopilot::releaseAll() {
    for (HeldButton* b : {&left_, &right_, &wheelie_}) b->release();
}

void EndlessAutopilot::poll(eng::Engine& engine) {
    eng::Scene* scene = engine.scene();
    if (session_.enter(scene)) resetFor();
    if (!scene) return;
    const float realSeconds = engine.time().unscaledDeltaTime;
    const bool covered = session_.waitOutAd(*scene, realSeconds);
    eng::GameObject* riderObject = scene->findWithTag("Player");
    auto* rider = riderObject ? riderObject->get<MoveMentEndless>() : nullptr;
    const bool riding = rider && rider->started();
    const bool goOn = riding && rider->isdead && session_.dueToGoOn(realSeconds); // the ad's time counts too
    if (covered) {
        releaseAll();
        return;
    }
    if (!riding) return;
    handleScreens(*scene, *rider, goOn);
    if (rider->isdead || rider->isTele || engine.store().getInt(keys::kPause) != 0) {
        releaseAll();
        return;
    }
    ride(*scene, *riderObject, *rider);
}

void EndlessAutopilot::handleScreens(eng::Scene& scene, MoveMentEndless& rider, bool goOn) {
    if (rider.istutorial) tap(scene, eng::buttons::kTutorial);
    if (rider.isandroid) tap(scene, eng::buttons::kControls);
    // The button answers once the game-over panel shows (after a new-best banner).
    if (goOn) session_.goOnWith(scene, "RestartButton");
}

EndlessAutopilot::LaneView EndlessAutopilot::look(eng::Scene& scene, const eng::QueryRegion& physics, float x, float z,
                                                  float distance, float forwardSpeed, bool wantPickups) const {
    LaneView v;
    // Hazards: the nearest solid volume along both sides of the rider's width.
    for (float side : {-kRiderHalfWidth, kRiderHalfWidth}) {
        eng::RaycastHit hit;
        if (!physics.raycast({x + side, kHazardRayHeight, z + kRayStart}, {0, 0, 1}, distance, hit, false)) continue;
        const eng::GameObject& o = *hit.object;
        if (!isHazardTag(o) || o.getInParents<MoveMentEndless>()) continue;
        const auto* t = o.get<train>();
        const float closing = forwardSpeed + (t ? t->speed : 0.0f);
        const float when = hit.distance / std::max(closing, 1.0f);
        if (when < v.blockTime) {
            v.blockTime = when;
            v.blockDistance = hit.distance;
            v.train = t != nullptr;
        }
    }
    // Beside the rider: anything solid overlapping its length in this lane (a passing
    // train, the row being passed) blocks the lane now.
    for (const eng::RaycastHit& hit : physics.sphereCastAll({x, kBesideHeight, z - kBesideBehind}, kBesideRadius,
                                                            {0, 0, 1}, kBesideBehind + kRayStart, false)) {
        const eng::GameObject& o = *hit.object;
        if (!isHazardTag(o) || o.getInParents<MoveMentEndless>()) continue;
        v.blockTime = 0.0f;
        v.blockDistance = 0.0f;
        v.train = o.get<train>() != nullptr;
        return v;
    }
    if (!wantPickups) return v;
    // Pickups: the nearest trigger on the lane's centre line, beyond the rider's own
    // near-miss volume.
    eng::RaycastHit hit;
    const float start = kRayStart + kOwnVolumesAhead;
    if (physics.raycast({x, kPickupRayHeight, z + start}, {0, 0, 1}, std::min(distance, v.blockDistance), hit, true)) {
        const bool boosted = scene.engine().store().getInt(keys::kBoost) == 1;
        v.value = pickupWeight(*hit.object, boosted) / (1.0f + (hit.distance + start) / 25.0f);
    }
    return v;
}

int EndlessAutopilot::choose(const std::vector<Candidate>& options, float x, float lateralSpeed) const {
    auto clear = [](const Candidate& c) { return std::min(c.view.blockTime, kHorizon); };
    int best = -1;
    float bestScore = -1e9f;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Candidate& c = options[i];
        const float reach = lateralTime(c.x - x, lateralSpeed);
        // Spare time: how long the target stays clear after the rider is on it, and for
        // each lane crossed on the way, after the rider is past it.
        float spare = clear(c) - reach - 0.3f;
        for (const Candidate& m : options) {
            const bool between = (m.x - x) * (c.x - m.x) > 0.0f;
            if (between) spare = std::min(spare, clear(m) - lateralTime(m.x - x, lateralSpeed) - 0.25f);
        }
        float score = clear(c) * 6.0f + std::clamp(c.view.value, -8.0f, 8.0f) * 1.5f - reach * 4.0f;
        if (c.view.train) score -= 2.0f;
        if (static_cast<int>(i) == targetPlace_) score += 2.0f;
        if (c.lane < 0) score -= 3.0f; // between lanes: only while it is the way through
        if (spare < 0.0f) score = -100.0f + (clear(c) - reach) * 20.0f; // none is safe: the least bad
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

namespace {

/// The rider's button steering, frame by frame: what `h` and the ramp do with one input.
struct SteerState {
    float h;
    float ramp;
    void step(int input, float dt) {
        rider::steeringRamp(input > 0, input < 0, ramp, h, dt);
    } // -1 left, +1 right, 0 none
};

/// Where the rider comes to rest sideways if it takes `input` now and then stops as fast as
/// it can (one frame of the opposite button, which drops h to about -0.13 of its sign, then
/// letting go). The move of this frame
/// already uses the present `h`; the input acts from the next frame.
float restingOffset(SteerState s, int input, float lateralSpeed, float dt) {
    float dx = lateralSpeed * s.h * dt;
    s.step(input, dt);
    bool braked = false;
    for (int i = 0; i < 120 && s.h != 0.0f; ++i) {
        dx += lateralSpeed * s.h * dt;
        int next = 0;
        if (!braked && std::fabs(s.h) > 0.2f) { // pressing against a small h would only flip it
            next = s.h > 0.0f ? -1 : 1;
            braked = true;
        }
        s.step(next, dt);
    }
    return dx;
}

} // namespace

void EndlessAutopilot::steerTo(eng::Scene& scene, float targetX, float x, const MoveMentEndless& rider,
                               float lateralSpeed) {
    const float dt = scene.engine().time().deltaTime > 0.0f ? scene.engine().time().deltaTime : 1.0f / 60.0f;
    const SteerState now{rider.h, rider.SteerValue};
    int best = 0;
    float bestError = 1e9f;
    for (int input : {0, -1, 1}) {
        const float error = std::fabs(x + restingOffset(now, input, lateralSpeed, dt) - targetX);
        if (error < bestError - 0.02f) {
            bestError = error;
            best = input;
        }
    }
    right_.set(scene, best > 0);
    left_.set(scene, best < 0);
}

bool EndlessAutopilot::wantWheelie(eng::Scene& scene, const eng::GameObject& riderObject, const MoveMentEndless& rider,
                                   const LaneView& path, float x, float targetX, bool onLaneCentre) {
    if (rider.boostValue <= 0.0f || rider.isboost) return false;
    const eng::GameObject* chaser = scene.findWithTag("Enemy");
    const float gap = chaser ? riderObject.transform().position().z - chaser->transform().position().z : 1e9f;
    if (gap < kChaserNear) boosting_ = true;
    if (gap > kChaserFar) boosting_ = false;
    if (!boosting_) return false;
    // Letting go drops back to cruising at once, so a boost frame only needs the next
    // boost frame and a cruising lane change clear ahead.
    // Outside 0..7 a wheelie keeps cruising speed.
    const Bike* bike = bikeAt(scene.engine().store().getInt(keys::kSelect));
    const float boostSpeed = bike ? bike->wheelieBoostSpeed : kCruiseSpeed;
    const float clearNeeded = forwardSpeedOf(boostSpeed) * kBoostLookFrames / 60.0f + kCruiseDodge;
    // Only straight down the middle of a lane: sideways the bike moves h x speed, over three
    // times faster in a boost, so steering is left to cruising.
    const bool aligned = onLaneCentre && std::fabs(targetX - x) < 0.6f && std::fabs(rider.h) < 0.3f;
    const bool cornered = gap < kChaserClose; // about to be caught: any clear stretch will do
    return (aligned || cornered) && path.blockDistance > clearNeeded && !path.train;
}

void EndlessAutopilot::ride(eng::Scene& scene, eng::GameObject& riderObject, MoveMentEndless& rider) {
    const eng::Vec3 p = riderObject.transform().position();
    // A wheelie boost ends the moment the button is let go, so plans are made at cruising
    // speed; a speed pickup's boost cannot be cut short and is planned at its own speed.
    const float speedValue = rider.isboost ? std::max(rider.speed, kCruiseSpeed) : kCruiseSpeed;
    const float vf = forwardSpeedOf(speedValue);
    const float reach = std::clamp(vf * 2.5f + 20.0f, 90.0f, 260.0f);

    const eng::QueryRegion ahead = lookAheadRegion(scene, p, reach);
    // Lane centres, and the lines between lanes, where rows of obstacles leave gaps.
    std::vector<Candidate> options;
    for (int i = 0; i < kPlaces; ++i) {
        const float x = kPlaceX[i];
        const int lane = i % 2 == 0 ? i / 2 : -1;
        options.push_back({x, lane, look(scene, ahead, x, p.z, reach, vf, lane >= 0)});
    }
    // Trains come fast: watch the stretch beyond the look-ahead for them too.
    for (Candidate& c : options) {
        if (c.lane < 0 || c.view.blockDistance < reach) continue;
        const LaneView far = look(scene, ahead, c.x, p.z + reach, kTrainWatch, vf, false);
        if (!far.train) continue;
        c.view.train = true;
        c.view.blockDistance = reach + far.blockDistance;
        c.view.blockTime = reach * far.blockTime / std::max(far.blockDistance, 1.0f) + far.blockTime;
    }
    const int pick = choose(options, p.x, std::max(rider.speed, kCruiseSpeed));
    const Candidate& chosen = options[static_cast<std::size_t>(pick)];
    targetPlace_ = pick;
    const float targetX = chosen.x;
    steerTo(scene, targetX, p.x, rider, std::max(rider.speed, kCruiseSpeed));

    if (wheelie_.held() && !rider.iswheelie) { // a speed pickup ended the wheelie: press again later
        wheelie_.set(scene, false);
        return;
    }
    bool wheel = false;
    if (rider.boostValue > 0.0f && !rider.isboost) {
        const LaneView path = look(scene, ahead, p.x, p.z, kBoostLook, vf, false);
        wheel = wantWheelie(scene, riderObject, rider, path, p.x, targetX, chosen.lane >= 0);
    }
    wheelie_.set(scene, wheel);
}

} // namespace game::autopilot
