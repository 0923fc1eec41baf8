/*
 * Joins laid roads into one polyline and answers questions about it by distance. The constructor
 * walks the roads once and fills points_ and along_, which stay in step, one distance for each
 * point; the queries only read them. forwardAt takes the chord between two results of pointAt,
 * rightAt and turnAt build on forwardAt, and place combines point and right. onPavement needs no
 * route and tests the centre lines directly.
 */
#include "game/roads/RoadRoute.h"

#include <algorithm>
#include <cmath>

namespace game::roads {

using eng::Vec3;

namespace {

/// The heading is smoothed over this many metres each way.
constexpr float kSmoothing = 1.5f;
constexpr float kPi = 3.14159265f;

Vec3 level(Vec3 v) { return eng::normalizedOrZero(Vec3(v.x, 0.0f, v.z)); }

// 0 along +z and a quarter turn along +x, so a growing angle is a turn to the right.
float yaw(Vec3 forward) { return std::atan2(forward.x, forward.z); }

/// The road's direction leaving `from` (its first or its last node).
Vec3 leaving(const LaidRoad& r, const eng::GameObject* from) {
    const auto& c = r.centre;
    if (c.size() < 2) return Vec3(0.0f);
    return r.nodes.front().get() == from ? level(c[1] - c[0]) : level(c[c.size() - 2] - c.back());
}

float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const eng::Vec2 q(p.x, p.z), u(a.x, a.z), v(b.x, b.z);
    const eng::Vec2 d = v - u;
    const float len2 = glm::dot(d, d);
    // The clamp keeps the nearest point on the segment: from 0 to 10 with p beside 12, t drops
    // from 1.2 to 1. Equal ends give t = 0 and avoid a division by zero.
    const float t = len2 > 0.0f ? std::clamp(glm::dot(q - u, d) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(q - (u + t * d));
}

} // namespace

RoadRoute::RoadRoute(const std::vector<LaidRoad>& roads, const eng::GameObject* first) {
    const auto endsAt = [](const LaidRoad& r, const eng::GameObject* n) {
        return r.nodes.front().get() == n || r.nodes.back().get() == n;
    };
    if (roads.empty()) return;
    if (std::none_of(roads.begin(), roads.end(), [&](const LaidRoad& r) { return endsAt(r, first); }))
        first = roads.front().nodes.front().get();
    std::vector<bool> ridden(roads.size(), false);
    const eng::GameObject* at = first;
    Vec3 heading(0.0f);
    int last = -1; // the road ridden last
    for (;;) {
        const auto open = [&](std::size_t i) {
            return i < roads.size() && !ridden[i] && endsAt(roads[i], at) && roads[i].centre.size() >= 2;
        };
        // The road laid next, if it goes on from here; else the one that turns least.
        int best = open(static_cast<std::size_t>(last + 1)) ? last + 1 : -1;
        // Dot products of unit headings are at least -1, so even a U-turn beats -2 when it is the
        // only open road. On a tie the lower index stays.
        float bestTurn = -2.0f;
        for (std::size_t i = 0; i < roads.size() && best != last + 1; ++i) {
            if (!open(i)) continue;
            const float straight = glm::length(heading) > 0.0f ? glm::dot(heading, leaving(roads[i], at)) : 1.0f;
            if (straight > bestTurn) {
                bestTurn = straight;
                best = static_cast<int>(i);
            }
        }
        if (best < 0) break;
        last = best;
        const LaidRoad& r = roads[static_cast<std::size_t>(best)];
        // Never cleared again, so the loop ends after at most one round per road, even where roads
        // form a ring.
        ridden[static_cast<std::size_t>(best)] = true;
        ++roads_;
        std::vector<Vec3> line = r.centre;
        if (r.nodes.front().get() != at) std::reverse(line.begin(), line.end());
        for (const Vec3& p : line) {
            // Where one road meets the next they share a node (their asphalt a few
            // millimetres apart in height): one point serves both.
            if (!points_.empty() && glm::length(eng::Vec2(p.x - points_.back().x, p.z - points_.back().z)) < 0.01f)
                continue;
            points_.push_back(p);
        }
        heading = level(line.back() - line[line.size() - 2]);
        at = r.nodes.front().get() == at ? r.nodes.back().get() : r.nodes.front().get();
    }
    along_.assign(points_.size(), 0.0f);
    for (std::size_t i = 1; i < points_.size(); ++i)
        along_[i] = along_[i - 1] + glm::length(points_[i] - points_[i - 1]);
}

Vec3 RoadRoute::pointAt(float s) const {
    if (points_.empty()) return Vec3(0.0f);
    if (s <= 0.0f) return points_.front();
    if (s >= length()) return points_.back();
    // Here 0 < s < length(), so the first distance above s has a point before it. With distances
    // 0, 10, 25 and s = 13, i is 2 and t is 3 / 15 = 0.2.
    const auto it = std::upper_bound(along_.begin(), along_.end(), s);
    const std::size_t i = static_cast<std::size_t>(it - along_.begin());
    const float span = along_[i] - along_[i - 1];
    const float t = span > 0.0f ? (s - along_[i - 1]) / span : 0.0f;
    return points_[i - 1] + t * (points_[i] - points_[i - 1]);
}

Vec3 RoadRoute::forwardAt(float s) const {
    if (empty()) return Vec3(0.0f, 0.0f, 1.0f);
    // Near the ends the 3 m window shifts inward instead of shrinking: on a 100 m route s = 100
    // gives a = 97.
    const float a = std::clamp(s - kSmoothing, 0.0f, length() - 2.0f * kSmoothing);
    const Vec3 f = level(pointAt(a + 2.0f * kSmoothing) - pointAt(a));
    return glm::length(f) > 0.0f ? f : Vec3(0.0f, 0.0f, 1.0f);
}

Vec3 RoadRoute::rightAt(float s) const { return glm::cross(Vec3(0.0f, 1.0f, 0.0f), forwardAt(s)); }

float RoadRoute::turnAt(float s) const {
    // The angle jumps between pi and -pi when the heading passes -z, hence the wrap below: 3.1 to
    // -3.1 gives -6.2, then about 0.083, a slight right turn.
    float d = yaw(forwardAt(s + kSmoothing)) - yaw(forwardAt(s - kSmoothing));
    while (d > kPi) d -= 2.0f * kPi;
    while (d < -kPi) d += 2.0f * kPi;
    return d / (2.0f * kSmoothing);
}

Vec3 RoadRoute::place(float s, float offset, float height) const {
    return pointAt(s) + offset * rightAt(s) + Vec3(0.0f, height, 0.0f);
}

bool onPavement(Vec3 p, const std::vector<LaidRoad>& roads, float width, const std::vector<Vec3>& junctions,
                float junctionRadius) {
    for (const Vec3& j : junctions)
        if (glm::length(eng::Vec2(p.x - j.x, p.z - j.z)) <= junctionRadius) return true;
    for (const LaidRoad& r : roads)
        for (std::size_t i = 1; i < r.centre.size(); ++i)
            if (distanceToSegment(p, r.centre[i - 1], r.centre[i]) <= 0.5f * width) return true;
    return false;
}

} // namespace game::roads
