// Ray casts, sphere sweeps and sphere overlaps against the scene's volumes.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Volume.h"

namespace eng {

namespace {

bool admits(const btBroadphaseProxy* p, bool includeTriggers, QueryFilter only = nullptr) {
    const PhysicsBody* b = bodyOf(p);
    return b && (includeTriggers || !b->trigger) && (!only || (b->object && only(*b->object)));
}

/// Clamps a query length: negative or NaN is nothing, infinity is the search limit.
float queryLength(float d) { return d > 0.0f ? std::min(d, kMaxQueryDistance) : 0.0f; }

// Keeps the nearest hit that passes both Bullet's group filter and the trigger choice. One
// instance can go through several searches in turn, because the closest fraction it holds carries
// over and a later search has to beat it.
struct NearestRay final : btCollisionWorld::ClosestRayResultCallback {
    NearestRay(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), includeTriggers(triggers) {
        // Set in the body because the base constructor fills in Bullet's default group first;
        // needsCollision then checks this group against each proxy's mask.
        m_collisionFilterGroup = kQueryGroup;
    }
    bool needsCollision(btBroadphaseProxy* p) const override {
        return ClosestRayResultCallback::needsCollision(p) && admits(p, includeTriggers);
    }
    bool includeTriggers;
};

// Builds the public hit record from Bullet's. The object must belong to a PhysicsBody, as the
// pointer is used unchecked, and the distance must already be in world units, not a fraction of
// the path.
RaycastHit hitOf(const btCollisionObject* co, const btVector3& point, const btVector3& normal, float distance) {
    const PhysicsBody* b = bodyOf(co);
    RaycastHit h;
    h.object = b->object;
    h.volume = b->owner;
    h.point = toVec(point);
    h.normal = normalizedOrZero(toVec(normal));
    h.distance = distance;
    return h;
}

/// A ball moved along a segment: what a sphere sweep covers.
struct SweptBall {
    btVector3 from{0, 0, 0}, to{0, 0, 0};
    btScalar radius = 0;
};

/// Added to a ball's reach in the box test below: far more than the distance at which
/// Bullet's cast counts a touch (a millimetre) and than float error at a scene's distances.
constexpr btScalar kMissSlop = 0.1f;

/// True when the ball cannot come near the box volume `co` (false for any other shape):
/// its path misses the box grown by the radius and a slop, in the box's own frame. Every
/// point the ball may touch lies within that grown box, so Bullet's cast would find no hit;
/// the test is cheap beside the cast, and boxes whose bounds are much larger than they are
/// (a wall segment lying at an angle) are most of what a sweep's bounds meet.
bool ballMisses(const SweptBall& ball, const btCollisionObject& co) {
    const btCollisionShape* shape = co.getCollisionShape();
    if (!shape || shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    const btScalar grow = ball.radius + kMissSlop;
    const btVector3 half =
        static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin() + btVector3(grow, grow, grow);
    const btTransform& place = co.getWorldTransform();
    const btVector3 a = place.invXform(ball.from), b = place.invXform(ball.to);
    const btVector3 d = b - a;
    btScalar t0 = 0, t1 = 1;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < btScalar(1e-12)) {
            if (a[i] < -half[i] || a[i] > half[i]) return true;
            continue;
        }
        btScalar ta = (-half[i] - a[i]) / d[i], tb = (half[i] - a[i]) / d[i];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return true;
    }
    return false;
}

/// Every body a sweep meets, with its earliest hit.
struct SweepAll final : btCollisionWorld::ConvexResultCallback {
    SweepAll(bool triggers, QueryFilter filter, const SweptBall& swept)
        : includeTriggers(triggers), only(filter), ball(swept) {
        m_collisionFilterGroup = kQueryGroup;
    }
    bool needsCollision(btBroadphaseProxy* p) const override {
        return ConvexResultCallback::needsCollision(p) && admits(p, includeTriggers, only) &&
               !ballMisses(ball, *static_cast<const btCollisionObject*>(p->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        auto it = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.co == r.m_hitCollisionObject; });
        if (it == hits.end()) hits.push_back({r.m_hitCollisionObject, r.m_hitFraction, r.m_hitPointLocal, n});
        else if (r.m_hitFraction < it->fraction) *it = {r.m_hitCollisionObject, r.m_hitFraction, r.m_hitPointLocal, n};
        return m_closestHitFraction; // stays 1: every body reports
    }
    struct Hit {
        const btCollisionObject* co;
        btScalar fraction;
        btVector3 point;
        btVector3 normal;
    };
    bool includeTriggers;
    QueryFilter only;
    SweptBall ball;
    std::vector<Hit> hits;
};

/// Bodies touching a probe object.
struct Touching final : btCollisionWorld::ContactResultCallback {
    Touching(const btCollisionObject* p, bool triggers, QueryFilter filter)
        : probe(p), includeTriggers(triggers), only(filter) {
        m_collisionFilterGroup = kQueryGroup;
        m_closestDistanceThreshold = kTouchSlop;
    }
    bool needsCollision(btBroadphaseProxy* p) const override {
        return ContactResultCallback::needsCollision(p) && admits(p, includeTriggers, only);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        const btCollisionObject* other =
            w0->getCollisionObject() == probe ? w1->getCollisionObject() : w0->getCollisionObject();
        if (cp.getDistance() <= kTouchSlop)
            if (const PhysicsBody* b = bodyOf(other)) found.push_back(b);
        return 0;
    }
    const btCollisionObject* probe;
    bool includeTriggers;
    QueryFilter only;
    std::vector<const PhysicsBody*> found;
};

/// Bodies touching a sphere, each once, in registration order: those in Bullet's tree, then
/// the kept-still ones in the grid, each tested as Bullet's own contact test does.
std::vector<const PhysicsBody*> touchingSphere(PhysicsWorld::Impl& impl, btSphereShape& sphere, Vec3 center,
                                               bool includeTriggers, QueryFilter only) {
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    Touching cb(&probe, includeTriggers, only);
    impl.world->contactTest(&probe, cb);
    btVector3 lo, hi;
    sphere.getAabb(probe.getWorldTransform(), lo, hi);
    std::vector<const PhysicsBody*> kept;
    impl.kept->within(lo, hi, kept);
    for (const PhysicsBody* k : kept)
        if (cb.needsCollision(k->co->getBroadphaseHandle())) impl.world->contactPairTest(&probe, k->co.get(), cb);
    auto& f = cb.found;
    std::sort(f.begin(), f.end(), [](const PhysicsBody* a, const PhysicsBody* b) { return a->serial < b->serial; });
    f.erase(std::unique(f.begin(), f.end()), f.end());
    return f;
}

/// The test the world's own search makes at each leaf of its tree, for one path from
/// `from` to `to` of a shape whose own bounds are lo..hi: the leaf's bounds, widened by the
/// shape's, must meet the path. Set up once per query, tried on many bodies.
class PathTest {
public:
    // Precomputes what btRayAabb2 needs. A path of (3, 0, 4) gives the unit direction (0.6, 0,
    // 0.8), inverses of about 1.67, a huge number and 1.25, and a largest lambda of 5, the path's
    // length.
    PathTest(const btVector3& from, const btVector3& to, const btVector3& lo, const btVector3& hi)
        : from_(from), lo_(lo), hi_(hi) {
        const btVector3 path = to - from;
        const btVector3 dir = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
        for (int i = 0; i < 3; ++i) {
            // An axis the path does not move along gets a huge inverse instead of a division by
            // zero.
            inverse_[i] = dir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
            signs_[i] = inverse_[i] < 0.0;
        }
        lambdaMax_ = dir.dot(path);
        // The box around both end points, grown by the shape's bounds: a path from x = 0 to 10
        // with a shape spanning -1 to 1 reaches from -1 to 11.
        reachLo_ = from;
        reachLo_.setMin(to);
        reachLo_ += lo;
        reachHi_ = from;
        reachHi_.setMax(to);
        reachHi_ += hi;
    }
    [[nodiscard]] bool meets(const PhysicsBody& b) const {
        btVector3 lo, hi;
        if (!searchBox(b, lo, hi)) return false;
        // Outside the path's own bounds the slab test below cannot pass: skip it cheaply.
        if (!TestAabbAgainstAabb2(lo, hi, reachLo_, reachHi_)) return false;
        // Growing the body's box by the shape's bounds lets the shape be treated as a point: a box
        // from 5 to 6 and a shape from -1 to 1 give 4 to 7. The shape's bounds swap sides in the
        // subtraction.
        const btVector3 bounds[2] = {lo - hi_, hi - lo_};
        // Only receives the entry distance, which is not used; the yes or no answer is enough.
        btScalar tmin = 1.0f;
        return btRayAabb2(from_, inverse_, signs_, bounds, tmin, 0.0f, lambdaMax_);
    }
    /// The kept-still volumes the path may meet, in registration order.
    [[nodiscard]] std::vector<const PhysicsBody*> keptNear(KeptPairs& kept) const {
        std::vector<const PhysicsBody*> out;
        // A coarse choice by the whole path's box, so a long diagonal brings in bodies far from
        // the line; rayThrough and sweepThrough narrow it down with meets.
        kept.within(reachLo_, reachHi_, out);
        return out;
    }

private:
    btVector3 from_, lo_, hi_, inverse_, reachLo_, reachHi_;
    unsigned signs_[3] = {};
    btScalar lambdaMax_ = 0;
};

/// Bullet's closest-ray search, over the given bodies only.
void rayThrough(const std::vector<const PhysicsBody*>& bodies, const PathTest& path, const btVector3& from,
                const btVector3& to, btCollisionWorld::RayResultCallback& cb) {
    const btTransform a(btQuaternion::getIdentity(), from), b(btQuaternion::getIdentity(), to);
    for (const PhysicsBody* body : bodies) {
        // Nothing can be nearer than a hit at the start, so the remaining bodies need no test.
        if (cb.m_closestHitFraction == btScalar(0.0)) return;
        btCollisionObject* co = body->co.get();
        // rayTestSingle applies neither the bounds test nor the filter, so both come first, and
        // the costly shape test is left for bodies that pass.
        if (!path.meets(*body) || !cb.needsCollision(co->getBroadphaseHandle())) continue;
        btCollisionWorld::rayTestSingle(a, b, co, co->getCollisionShape(), co->getWorldTransform(), cb);
    }
}

/// The path of a convex sweep, widened by the shape's bounds as the world's sweep widens
/// the tree's.
PathTest sweepPath(const btConvexShape& shape, const btTransform& from, const btTransform& to) {
    btVector3 lo, hi;
    const btVector3 still(0, 0, 0);
    // Only the rotation is kept, so the bounds come out relative to the shape's centre. PathTest
    // adds the end points itself, and a translation left in here would count twice.
    btTransform rotation = btTransform::getIdentity();
    rotation.setRotation(from.getRotation());
    shape.calculateTemporalAabb(rotation, still, still, 1.0f, lo, hi);
    return PathTest(from.getOrigin(), to.getOrigin(), lo, hi);
}

/// Bullet's convex sweep, over the given bodies only.
void sweepThrough(const std::vector<const PhysicsBody*>& bodies, const PathTest& path, const btConvexShape& shape,
                  const btTransform& from, const btTransform& to, btCollisionWorld::ConvexResultCallback& cb) {
    for (const PhysicsBody* body : bodies) {
        if (cb.m_closestHitFraction == btScalar(0.0)) return;
        btCollisionObject* co = body->co.get();
        if (!path.meets(*body) || !cb.needsCollision(co->getBroadphaseHandle())) continue;
        // The last argument is the allowed penetration; zero matches the default of
        // convexSweepTest, so both searches judge contacts alike.
        btCollisionWorld::objectQuerySingle(&shape, from, to, co, co->getCollisionShape(), co->getWorldTransform(), cb,
                                            0.0f);
    }
}

} // namespace

/// The box a body is searched by: its leaf's in Bullet's tree, or its box in the grid.
bool searchBox(const PhysicsBody& b, btVector3& lo, btVector3& hi) {
    const btBroadphaseProxy* proxy = b.co->getBroadphaseHandle();
    if (!proxy) return false;
    // Decided before the cast below, because a body in the grid has no leaf in Bullet's tree and
    // its box is read from the proxy itself.
    if (b.keptEntry.keptSlot >= 0) {
        lo = proxy->m_aabbMin;
        hi = proxy->m_aabbMax;
        return true;
    }
    // The leaf's volume can be larger than the proxy's own box, since Bullet pads it for movement.
    // Using it accepts the same candidates as the world's search would.
    const btDbvtNode* leaf = static_cast<const btDbvtProxy*>(proxy)->leaf;
    if (!leaf) return false;
    lo = leaf->volume.Mins();
    hi = leaf->volume.Maxs();
    return true;
}

// Searches the whole world when `bodies` is null, otherwise just that list, which must then hold
// every body the ray could reach. `hit` is written only when the result is true.
bool nearestAlongRay(PhysicsWorld::Impl& impl, const std::vector<const PhysicsBody*>* bodies, Vec3 origin,
                     Vec3 direction, float maxDistance, RaycastHit& hit, bool includeTriggers) {
    const Vec3 d = normalizedOrZero(direction);
    const float len = queryLength(maxDistance);
    if (d == Vec3(0.0f) || len <= 0.0f || !finite(origin)) return false;
    // A caller with its own list has already made sure no changes are pending.
    if (!bodies) impl.flushDirty();
    const btVector3 from = toBt(origin), to = toBt(origin + d * len);
    NearestRay cb(from, to, includeTriggers);
    // A ray has no thickness, so the bodies' boxes are not widened.
    const PathTest path(from, to, btVector3(0, 0, 0), btVector3(0, 0, 0));
    if (bodies) {
        rayThrough(*bodies, path, from, to, cb);
    } else { // Bullet's tree, then the grid: on an equal hit the first found stays
        impl.world->rayTest(from, to, cb);
        rayThrough(path.keptNear(*impl.kept), path, from, to, cb);
    }
    if (!cb.hasHit()) return false;
    // The fraction is of the clamped length: 0.25 on a ray of 40 is a distance of 10.
    hit = hitOf(cb.m_collisionObject, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * len);
    return true;
}

std::vector<RaycastHit> sweepSphere(PhysicsWorld::Impl& impl, const std::vector<const PhysicsBody*>* bodies,
                                    Vec3 origin, float radius, Vec3 direction, float maxDistance, bool includeTriggers,
                                    QueryFilter only) {
    std::vector<RaycastHit> out;
    if (!finite(origin) || !(radius >= 0.0f) || !std::isfinite(radius)) return out;
    if (!bodies) impl.flushDirty();
    btSphereShape sphere(std::max(radius, 1e-4f));
    const Vec3 d = normalizedOrZero(direction);
    const std::vector<const PhysicsBody*> start = touchingSphere(impl, sphere, origin, includeTriggers, only);
    for (const PhysicsBody* b : start) out.push_back({b->object, b->owner, origin, -d, 0.0f});

    const float len = queryLength(maxDistance);
    if (d != Vec3(0.0f) && len > 0.0f) {
        const btTransform from(btQuaternion::getIdentity(), toBt(origin));
        const btTransform to(btQuaternion::getIdentity(), toBt(origin + d * len));
        SweepAll cb(includeTriggers, only, {from.getOrigin(), to.getOrigin(), sphere.getRadius()});
        const PathTest path = sweepPath(sphere, from, to);
        if (bodies) {
            sweepThrough(*bodies, path, sphere, from, to, cb);
        } else { // Bullet's tree, then the grid: equal distances keep that order
            impl.world->convexSweepTest(&sphere, from, to, cb);
            sweepThrough(path.keptNear(*impl.kept), path, sphere, from, to, cb);
        }
        for (const auto& h : cb.hits) {
            const PhysicsBody* b = bodyOf(h.co);
            if (std::find(start.begin(), start.end(), b) != start.end()) continue;
            out.push_back(hitOf(h.co, h.point, h.normal, h.fraction * len));
        }
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return out;
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, bool includeTriggers) {
    return nearestAlongRay(*impl_, nullptr, origin, direction, maxDistance, hit, includeTriggers);
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                    bool includeTriggers, QueryFilter only) {
    return sweepSphere(*impl_, nullptr, origin, radius, direction, maxDistance, includeTriggers, only);
}

std::vector<GameObject*> PhysicsWorld::overlapSphere(Vec3 center, float radius, bool includeTriggers) {
    std::vector<GameObject*> out;
    if (!finite(center) || !(radius >= 0.0f) || !std::isfinite(radius)) return out;
    impl_->flushDirty();
    btSphereShape sphere(std::max(radius, 1e-4f));
    std::vector<const PhysicsBody*> found = touchingSphere(*impl_, sphere, center, includeTriggers, nullptr);
    std::stable_sort(found.begin(), found.end(),
                     [](const PhysicsBody* a, const PhysicsBody* b) { return a->objectSerial < b->objectSerial; });
    for (const PhysicsBody* b : found)
        if (out.empty() || out.back() != b->object) out.push_back(b->object);
    return out;
}

// Tests this one volume's shape directly, with no broadphase and no filter, so a trigger volume
// can be hit too. `hit` is left alone on failure.
bool Volume::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (!body_) return false;
    // Comes before inWorld and the transform are read, since pending changes may affect both.
    scene().physics().impl().flushDirty();
    const Vec3 d = normalizedOrZero(ray.direction);
    const float len = queryLength(maxDistance);
    if (!body_->inWorld || d == Vec3(0.0f) || len <= 0.0f || !finite(ray.origin)) return false;
    const btTransform from(btQuaternion::getIdentity(), toBt(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), toBt(ray.origin + d * len));
    btCollisionWorld::ClosestRayResultCallback cb(from.getOrigin(), to.getOrigin());
    btCollisionObject* co = body_->co.get();
    btCollisionWorld::rayTestSingle(from, to, co, co->getCollisionShape(), co->getWorldTransform(), cb);
    if (!cb.hasHit()) return false;
    hit = hitOf(co, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * len);
    return true;
}

} // namespace eng
