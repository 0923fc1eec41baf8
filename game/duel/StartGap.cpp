#include "game/duel/StartGap.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "game/duel/MatchCountdown.h"

namespace game {

namespace {

eng::Vec2 flat(eng::Vec3 p) { return {p.x, p.z}; }

bool inside(eng::Vec2 p, eng::Vec2 lo, eng::Vec2 hi) {
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

} // namespace

bool StartGap::crosses(eng::Vec2 a, eng::Vec2 b, eng::Vec2 lo, eng::Vec2 hi) {
    // Clips the segment a..b against each slab of the rectangle in turn.
    float t0 = 0.0f, t1 = 1.0f;
    const eng::Vec2 d = b - a;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(d[axis]) < 1e-6f) {
            if (a[axis] < lo[axis] || a[axis] > hi[axis]) return false;
            continue;
        }
        float near = (lo[axis] - a[axis]) / d[axis];
        float far = (hi[axis] - a[axis]) / d[axis];
        if (near > far) std::swap(near, far);
        t0 = std::max(t0, near);
        t1 = std::min(t1, far);
        if (t0 > t1) return false;
    }
    return true;
}

void StartGap::update() {
    const MatchCountdown* countdown = Countdown.get();
    if (!countdown || countdown->over()) matchSeconds_ += time().deltaTime;
    if (matchSeconds_ >= Seconds) {
        setEnabled(false);
        return;
    }
    for (eng::GameObject* opponent : scene().findAllWithTag("Enemy"))
        if (eng::NavAgent* agent = opponent->get<eng::NavAgent>()) keepOut(*opponent, *agent);
}

void StartGap::keepOut(eng::GameObject& opponent, eng::NavAgent& agent) {
    eng::Vec3 at = opponent.transform().position();
    if (inside(flat(at), ZoneMin, ZoneMax)) {
        // Out by the nearer side, clear of the widened stretch.
        const float centre = (ZoneMin.x + ZoneMax.x) * 0.5f;
        at.x = at.x < centre ? ZoneMin.x - Margin * 1.5f : ZoneMax.x + Margin * 1.5f;
        if (!agent.warp(at)) opponent.transform().setPosition(at);
        at = opponent.transform().position();
    }
    const auto [lo, hi] = widenedFor(flat(at));
    if (crosses(flat(at), flat(agent.destination()), lo, hi)) sendElsewhere(flat(at), agent);
}

std::pair<eng::Vec2, eng::Vec2> StartGap::widenedFor(eng::Vec2 from) const {
    const eng::Vec2 lo = ZoneMin - eng::Vec2(Margin), hi = ZoneMax + eng::Vec2(Margin);
    // An opponent already within the margin is only kept from the stretch itself, so that
    // it can still ride away.
    if (inside(from, lo, hi)) return {ZoneMin, ZoneMax};
    return {lo, hi};
}

void StartGap::sendElsewhere(eng::Vec2 from, eng::NavAgent& agent) {
    const auto [lo, hi] = widenedFor(from);
    std::vector<eng::Vec3> clear;
    for (const eng::ObjectRef& p : points)
        if (p && !crosses(from, flat(p->transform().position()), lo, hi)) clear.push_back(p->transform().position());
    if (clear.empty()) {
        agent.resetPath(); // nowhere to go that keeps the gap: wait where it is
        return;
    }
    agent.setDestination(clear[static_cast<std::size_t>(random().range(0, static_cast<int>(clear.size())))]);
}

} // namespace game
