#include "game/endless/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Volume.h"
#include "engine/store/SettingsStore.h"
#include "game/endless/MoveMentEndless.h"
#include "game/endless/train.h"
#include "game/state/StoredKeys.h"

namespace game {

namespace {

constexpr float kLaneX[4] = {-9.0f, -3.0f, 3.0f, 9.0f};
constexpr float kCruiseSpeed = 40.0f;
/// Wheelie-boost speed value by bike; outside 0..7 a boost keeps cruising speed.
constexpr float kBoostSpeed[8] = {130.0f, 70.0f, 80.0f, 90.0f, 95.0f, 100.0f, 105.0f, 110.0f};
/// Sweep sphere: radius (the rider's half width plus a margin) and centre height.
constexpr float kProbeRadius = 0.7f;
constexpr float kProbeHeight = 1.25f;
/// The chaser distance under which a boost is wanted, and the one at which it may stop.
constexpr float kChaserNear = 75.0f;
constexpr float kChaserFar = 220.0f;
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
float lateralTime(float dx, float lateralSpeed) { return std::sqrt(2.0f * std::fabs(dx) / std::max(lateralSpeed, 1.0f)); }

} // namespace

void Autopilot::resetFor(eng::Scene* scene) {
    scene_ = scene;
    left_.held = right_.held = wheelie_.held = false;
    left_.button = right_.button = wheelie_.button = nullptr;
    targetLane_ = -1;
    boosting_ = false;
    overFrames_ = 0;
}

void Autopilot::set(eng::Scene& scene, Hold& hold, bool on) {
    if (on == hold.held) return;
    if (on) {
        eng::GameObject* o = scene.find(hold.name);
        eng::Button* b = o ? o->get<eng::Button>() : nullptr;
        if (!b || !b->accepting()) return;
        hold.button = b;
        hold.held = true;
        b->press();
    } else {
        hold.held = false;
        if (eng::Button* b = hold.button.get()) b->release();
        hold.button = nullptr;
    }
}

void Autopilot::releaseAll() {
    for (Hold* h : {&left_, &right_, &wheelie_}) {
        if (h->held)
            if (eng::Button* b = h->button.get()) b->release();
        h->held = false;
        h->button = nullptr;
    }
}

bool Autopilot::tap(eng::Scene& scene, std::string_view name) {
    eng::GameObject* o = scene.find(name);
    eng::Button* b = o ? o->get<eng::Button>() : nullptr;
    if (!b || !b->accepting()) return false;
    b->tap();
    return true;
}

void Autopilot::poll(eng::Engine& engine) {
    eng::Scene* scene = engine.scene();
    if (scene != scene_) resetFor(scene);
    if (!scene) return;
    eng::GameObject* riderObject = scene->findWithTag("Player");
    auto* rider = riderObject ? riderObject->get<MoveMentEndless>() : nullptr;
    if (!rider || !rider->started()) return;
    handleScreens(*scene, *rider);
    if (rider->isdead || rider->isTele || engine.store().getInt(keys::kPause) != 0) {
        releaseAll();
        return;
    }
    ride(*scene, *riderObject, *rider);
}

void Autopilot::handleScreens(eng::Scene& scene, MoveMentEndless& rider) {
    if (rider.istutorial) tap(scene, "TutorialButton");
    if (rider.isandroid) tap(scene, "ControlsButton");
    if (!rider.isdead) return;
    ++overFrames_;
    if (options_.restartDelayFrames >= 0 && overFrames_ > options_.restartDelayFrames) tap(scene, "RestartButton");
}

Autopilot::LaneView Autopilot::look(eng::Scene& scene, float x, float z, float distance, float forwardSpeed,
                                    bool wantPickups) const {
    LaneView v;
    const bool boosted = scene.engine().store().getInt(keys::kBoost) == 1;
    const eng::Vec3 origin{x, kProbeHeight, z + 1.2f};
    for (const eng::RaycastHit& hit :
         scene.physics().sphereCastAll(origin, kProbeRadius, eng::Vec3(0, 0, 1), distance, wantPickups)) {
        const eng::GameObject& o = *hit.object;
        if (o.getInParents<MoveMentEndless>()) continue; // the rider itself and what it carries
        if (isHazardTag(o)) {
            const auto* volume = dynamic_cast<const eng::Volume*>(hit.volume);
            if (volume && volume->isTrigger()) continue; // passes through (a boost is on)
            const auto* t = o.get<train>();
            const float closing = forwardSpeed + (t ? t->speed : 0.0f);
            const float when = hit.distance / std::max(closing, 1.0f);
            if (when < v.blockTime) {
                v.blockTime = when;
                v.blockDistance = hit.distance;
                v.train = t != nullptr;
            }
        } else if (wantPickups && hit.distance < v.blockDistance) {
            v.value += pickupWeight(o, boosted) / (1.0f + hit.distance / 25.0f);
        }
    }
    return v;
}

int Autopilot::choose(const std::vector<Candidate>& options, float x, float lateralSpeed) const {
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
            const bool between = m.lane >= 0 && (m.x - x) * (c.x - m.x) > 0.0f;
            if (between) spare = std::min(spare, clear(m) - lateralTime(m.x - x, lateralSpeed) - 0.25f);
        }
        float score = clear(c) * 6.0f + std::clamp(c.view.value, -8.0f, 8.0f) * 1.5f - reach * 4.0f;
        if (c.view.train) score -= 2.0f;
        if (c.lane >= 0 && c.lane == targetLane_) score += 2.0f;
        if (c.lane < 0) score -= 1.0f; // between lanes: only while it is the way through
        if (spare < 0.0f) score = -100.0f + (clear(c) - reach) * 20.0f; // none is safe: the least bad
        if (score > bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void Autopilot::steerTo(eng::Scene& scene, float targetX, float x, float h, float lateralSpeed) {
    const float err = targetX - x;
    const float stopping = lateralSpeed * h * h / 4.0f; // distance still covered after letting go
    bool goRight = false, goLeft = false;
    if (err > 0.15f) {
        if (h < 0.0f) goRight = true;                      // moving the wrong way: reverse
        else goRight = stopping < err;
        if (!goRight && h > 0.25f && stopping > err + 0.6f) goLeft = true; // overshooting: brake
    } else if (err < -0.15f) {
        if (h > 0.0f) goLeft = true;
        else goLeft = stopping < -err;
        if (!goLeft && h < -0.25f && stopping > -err + 0.6f) goRight = true;
    } else if (std::fabs(h) > 0.3f) {
        (h > 0.0f ? goLeft : goRight) = true; // settle on the target
    }
    set(scene, right_, goRight);
    set(scene, left_, goLeft && !goRight);
}

bool Autopilot::wantWheelie(eng::Scene& scene, const eng::GameObject& riderObject, const MoveMentEndless& rider,
                            const LaneView& path, float x, float targetX) {
    if (rider.boostValue <= 0.0f || rider.isboost) return false;
    const eng::GameObject* chaser = scene.findWithTag("Enemy");
    const float gap = chaser ? riderObject.transform().position().z - chaser->transform().position().z : 1e9f;
    if (gap < kChaserNear) boosting_ = true;
    if (gap > kChaserFar) boosting_ = false;
    if (!boosting_) return false;
    // Letting go drops back to cruising at once, so a boost frame only needs the next
    // boost frame and a cruising lane change clear ahead.
    const int select = scene.engine().store().getInt(keys::kSelect);
    const float boostSpeed = select >= 0 && select < 8 ? kBoostSpeed[select] : kCruiseSpeed;
    const float clearNeeded = forwardSpeedOf(boostSpeed) * kBoostLookFrames / 60.0f + kCruiseDodge;
    const bool aligned = std::fabs(targetX - x) < 1.2f;
    return aligned && path.blockDistance > clearNeeded && !path.train;
}

void Autopilot::ride(eng::Scene& scene, eng::GameObject& riderObject, MoveMentEndless& rider) {
    const eng::Vec3 p = riderObject.transform().position();
    // A wheelie boost ends the moment the button is let go, so plans are made at cruising
    // speed; a speed pickup's boost cannot be cut short and is planned at its own speed.
    const float speedValue = rider.isboost ? std::max(rider.speed, kCruiseSpeed) : kCruiseSpeed;
    const float vf = forwardSpeedOf(speedValue);
    const float reach = std::clamp(vf * 2.5f + 20.0f, 90.0f, 260.0f);

    std::vector<Candidate> options;
    for (int l = 0; l < 4; ++l) options.push_back({kLaneX[l], l, look(scene, kLaneX[l], p.z, reach, vf, true)});
    // Trains come fast: watch the stretch beyond the look-ahead for them too.
    for (Candidate& c : options) {
        if (c.view.blockDistance < reach) continue;
        const LaneView far = look(scene, c.x, p.z + reach, kTrainWatch, vf, false);
        if (!far.train) continue;
        c.view.train = true;
        c.view.blockDistance = reach + far.blockDistance;
        c.view.blockTime = reach * far.blockTime / std::max(far.blockDistance, 1.0f) + far.blockTime;
    }
    // Staying where it is (between lanes, a gap may be the way through).
    const Candidate here{p.x, -1, look(scene, p.x, p.z, reach, vf, true)};
    const bool onLane = std::any_of(options.begin(), options.end(), [&](const Candidate& c) { return std::fabs(c.x - p.x) < 0.5f; });
    if (!onLane) options.push_back(here);

    const int pick = choose(options, p.x, std::max(rider.speed, kCruiseSpeed));
    const Candidate& chosen = options[static_cast<std::size_t>(pick)];
    targetLane_ = chosen.lane;
    const float targetX = chosen.x;
    steerTo(scene, targetX, p.x, rider.h, std::max(rider.speed, kCruiseSpeed));

    if (wheelie_.held && !rider.iswheelie) { // a speed pickup ended the wheelie: press again later
        set(scene, wheelie_, false);
        return;
    }
    bool wheel = false;
    if (rider.boostValue > 0.0f && !rider.isboost) {
        const LaneView path = look(scene, p.x, p.z, kBoostLook, vf, false);
        wheel = wantWheelie(scene, riderObject, rider, path, p.x, targetX);
    }
    set(scene, wheelie_, wheel);
}

} // namespace game
