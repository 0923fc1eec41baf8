/*
 * Gathers the bodies whose bounds meet a box once, then answers ray casts and sphere sweeps from
 * that list. Each query works out the box it can reach and asks covers() about it. If that passes,
 * the shared search gets the gathered list, otherwise a null list, which means the whole world.
 */
#include "engine/physics/QueryRegion.h"

#include <cmath>

#include "engine/physics/PhysicsImpl.h"

namespace eng {

namespace {

// Edges count as inside, and a NaN corner fails the comparison.
bool inside(Vec3 lo, Vec3 hi, Vec3 outerLo, Vec3 outerHi) {
    return glm::all(glm::greaterThanEqual(lo, outerLo)) && glm::all(glm::lessThanEqual(hi, outerHi));
}

} // namespace

QueryRegion PhysicsWorld::region(Vec3 lo, Vec3 hi) { return QueryRegion(*this, lo, hi); }

QueryRegion::QueryRegion(PhysicsWorld& world, Vec3 lo, Vec3 hi)
    : world_(&world), lo_(glm::min(lo, hi)), hi_(glm::max(lo, hi)) {
    PhysicsWorld::Impl& impl = world.impl();
    // Must precede the revision read and the gathering, so that both describe the world with its
    // queued changes applied.
    impl.flushDirty();
    revision_ = impl.revision;
    if (!finite(lo_) || !finite(hi_)) return; // nothing gathered: every query goes to the world
    GatherBodies gather(bodies_);
    impl.broadphase->aabbTest(toBt(lo_), toBt(hi_), gather);
    impl.kept->within(toBt(lo_), toBt(hi_), bodies_); // after the tree's, as the world's queries search
}

bool QueryRegion::current() const {
    const PhysicsWorld::Impl& impl = world_->impl();
    // A change still queued in dirty makes the region stale even before the revision moves.
    return impl.revision == revision_ && impl.dirty.empty();
}

bool QueryRegion::covers(Vec3 lo, Vec3 hi) const {
    return current() && finite(lo) && finite(hi) && inside(lo, hi, lo_, hi_);
}

bool QueryRegion::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, bool includeTriggers) const {
    const Vec3 end = origin + normalizedOrZero(direction) * std::max(maxDistance, 0.0f);
    // Distance is tested by itself because infinity times a zero direction component is NaN.
    const bool near = std::isfinite(maxDistance) && covers(glm::min(origin, end), glm::max(origin, end));
    return nearestAlongRay(world_->impl(), near ? &bodies_ : nullptr, origin, direction, maxDistance, hit,
                           includeTriggers);
}

std::vector<RaycastHit> QueryRegion::sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                   bool includeTriggers) const {
    const Vec3 end = origin + normalizedOrZero(direction) * std::max(maxDistance, 0.0f);
    // With radius 0.5, a sweep from x = 0 to 10 needs the region to span -0.6 to 10.6.
    const Vec3 reach(std::max(radius, 1e-4f) + 0.1f); // the sphere and Bullet's margin around it
    const bool near = std::isfinite(maxDistance) && std::isfinite(radius) &&
                      covers(glm::min(origin, end) - reach, glm::max(origin, end) + reach);
    return sweepSphere(world_->impl(), near ? &bodies_ : nullptr, origin, radius, direction, maxDistance,
                       includeTriggers);
}

} // namespace eng
