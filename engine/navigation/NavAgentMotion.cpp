// An agent's step: stay on the mesh, plan a pending path, then steer along its corners.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavImpl.h"

namespace eng {

namespace {

/// Moves held back this long (seconds) replan from where the agent stands.
constexpr float kReplanAfterBlocked = 0.5f;
/// Visited polygons one move may cross.
constexpr int kMaxVisited = 256;

// Drops the height, so slopes do not count in steering.
Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

} // namespace

// `written` remembers the position given to the object; advance() compares the two to notice a
// move by other code.
bool NavigationWorld::Impl::place(NavAgentState& s, Vec3 from) {
    Vec3 p;
    if (!nearest(from, kSnapReach, s.poly, p)) return false;
    s.position = p;
    s.written = p;
    s.object->transform().setPosition(p);
    return true;
}

// Everything is reset before the search, so a failed one leaves a standing agent and no remains of
// the old path.
void NavigationWorld::Impl::plan(NavAgentState& s) {
    s.pending = false;
    s.corners.clear();
    s.tail.clear();
    s.next = 0;
    s.walking = false;
    s.partial = false;
    s.blockedFor = 0.0f;
    Vec3 end;
    bool partial = false;
    const int n = s.poly ? findPolygons(s.poly, s.position, s.destination, end, partial) : 0;
    if (n == 0) {
        s.remaining = 0.0f;
        return;
    }
    s.corners = cornersOf(s.position, end, n);
    s.tail.assign(s.corners.size(), 0.0f);
    // tail[i] is the length from corner i to the end, summed backwards: three corners with legs of
    // 3 and 4 metres give 7, 4, 0.
    for (std::size_t i = s.corners.size(); i-- > 1;)
        s.tail[i - 1] = s.tail[i] + glm::distance(s.corners[i - 1], s.corners[i]);
    s.partial = partial;
    s.walking = !s.corners.empty();
    updateRemaining(s);
}

void NavigationWorld::Impl::updateRemaining(NavAgentState& s) {
    if (!s.walking) {
        s.remaining = 0.0f;
        return;
    }
    s.remaining = glm::distance(s.position, s.corners[s.next]) + s.tail[s.next];
    // The floor of 1 mm lets an agent with no stopping distance arrive despite rounding.
    if (s.remaining <= std::max(s.agent->stoppingDistance, 1e-3f)) {
        s.walking = false; // arrived
        s.remaining = std::max(s.remaining, 0.0f);
    }
}

namespace {

/// The velocity an agent wants: towards its corner at top speed, braking onto the end.
Vec3 desiredVelocity(const NavAgentState& s) {
    if (!s.walking) return Vec3(0.0f);
    const NavAgent& a = *s.agent;
    const Vec3 to = s.corners[s.next] - s.position;
    const float left = std::max(s.remaining - a.stoppingDistance, 0.0f);
    // The highest speed that can still stop within `left`, from v² = 2ad. At acceleration 8 with 1
    // metre left it is 4 m/s, so an agent at speed 3.5 starts braking about 0.77 metres out.
    const float brake = std::sqrt(2.0f * std::max(a.acceleration, 0.0f) * left);
    return normalizedOrZero(flat(to)) * std::min(std::max(a.speed, 0.0f), brake);
}

/// Steps past the corners the agent has reached this frame.
void passCorners(NavAgentState& s, float reach) {
    // The last corner is not passed, which keeps `next` a valid index; arrival is decided in
    // updateRemaining.
    while (s.next + 1 < s.corners.size() && glm::length(flat(s.corners[s.next] - s.position)) <= std::max(reach, 0.1f))
        ++s.next;
}

void turnTowards(NavAgentState& s, float dt) {
    const NavAgent& a = *s.agent;
    const Vec3 heading = flat(s.velocity);
    // This is a squared length: below 0.1 m/s the object keeps its facing.
    if (!a.updateRotation || glm::dot(heading, heading) < 0.01f) return;
    Transform& t = s.object->transform();
    t.setRotation(rotateTowards(t.rotation(), lookRotation(heading), a.angularSpeed * dt));
}

} // namespace

void NavigationWorld::Impl::advance(NavAgentState& s, float dt) {
    const Vec3 at = s.object->transform().position();
    if (s.poly && !samePosition(at, s.written)) { // placed by other code: start again from there
        s.poly = 0;
        if (s.hasDestination) s.pending = true;
    }
    // Planning needs a start polygon, so an agent off the mesh leaves here with its pending flag
    // intact.
    if (!s.poly && !place(s, at)) return;
    if (s.pending) plan(s);
    // Planning is done by now, so a paused game still gets its paths; this also guards the
    // division by dt below.
    if (dt <= 0.0f) return;

    // Looks ahead by what the current velocity covers this frame, so a fast agent does not
    // overshoot a corner and turn back.
    passCorners(s, glm::length(s.velocity) * dt);
    updateRemaining(s);
    s.velocity = moveTowards(s.velocity, desiredVelocity(s), std::max(s.agent->acceleration, 0.0f) * dt);
    Vec3 step = s.velocity * dt;
    if (s.walking && s.next + 1 == s.corners.size()) { // never past the end
        // With 0.05 metres left, a step of 0.08 is cut to 0.05.
        const float toEnd = std::max(s.remaining - s.agent->stoppingDistance, 0.0f);
        if (glm::length(step) > toEnd) step = normalizedOrZero(step) * toEnd;
    }
    if (glm::dot(step, step) < 1e-12f) return;

    const Vec3 wanted = s.position + step;
    float result[3];
    dtPolyRef visited[kMaxVisited];
    int nVisited = 0;
    // Detour slides the move along the mesh's edges but does not fit the result to the surface
    // height, hence the getPolyHeight call after it.
    if (dtStatusFailed(query->moveAlongSurface(s.poly, &s.position.x, &wanted.x, &filter, result, visited, &nVisited,
                                               kMaxVisited)))
        return;
    if (nVisited > 0) s.poly = visited[nVisited - 1];
    Vec3 moved(result[0], result[1], result[2]);
    float h = moved.y;
    if (dtStatusSucceed(query->getPolyHeight(s.poly, &moved.x, &h))) moved.y = h;

    // Held means more than half the step was lost: for a step of 0.06 metres, ending over 0.03
    // from the wanted point. One free step resets the count.
    const bool held = glm::length(flat(moved - wanted)) > 0.5f * glm::length(flat(step));
    s.blockedFor = held ? s.blockedFor + dt : 0.0f;
    if (s.blockedFor >= kReplanAfterBlocked && s.hasDestination) s.pending = true;
    if (held) s.velocity = (moved - s.position) / dt; // what a wall leaves of it

    s.position = moved;
    // Must equal what the object is given, or the next step would take it for a move by other
    // code.
    s.written = moved;
    s.object->transform().setPosition(moved);
    turnTowards(s, dt);
    passCorners(s, 0.0f);
    updateRemaining(s);
    if (!s.walking) s.velocity = Vec3(0.0f); // landed on the end
}

} // namespace eng
