#include "engine/physics/ClippedSweep.h"

#include <algorithm>

namespace eng {

namespace {

/// Boxes with a half extent above this are cut down to the sweep's reach.
constexpr float kLongHalfExtent = 25.0f;
/// Room kept around the sweep's bounds when cutting, so the cut faces are never touched.
constexpr float kClipPad = 1.0f;

/// The part of `box` (placed at `place`) inside the world-space bounds [lo, hi]: its half
/// extents and placement. False when the bounds miss the box.
bool clipBox(const btBoxShape& box, const btTransform& place, const btVector3& lo, const btVector3& hi,
             btVector3& halfOut, btTransform& placeOut) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btTransform inv = place.inverse();
    btVector3 localLo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 localHi = -localLo;
    for (int i = 0; i < 8; ++i) {
        const btVector3 corner(i & 1 ? hi.x() : lo.x(), i & 2 ? hi.y() : lo.y(), i & 4 ? hi.z() : lo.z());
        const btVector3 p = inv * corner;
        localLo.setMin(p);
        localHi.setMax(p);
    }
    btVector3 a = -half, b = half;
    a.setMax(localLo - btVector3(kClipPad, kClipPad, kClipPad));
    b.setMin(localHi + btVector3(kClipPad, kClipPad, kClipPad));
    if (a.x() >= b.x() || a.y() >= b.y() || a.z() >= b.z()) return false;
    halfOut = (b - a) * 0.5f;
    placeOut = place * btTransform(btQuaternion::getIdentity(), (a + b) * 0.5f);
    return true;
}

/// Every volume whose bounds meet the sweep's, each swept against in turn.
struct SweepCandidates final : btBroadphaseAabbCallback {
    SweepCandidates(const btConvexShape& s, const btTransform& f, const btTransform& t,
                    btCollisionWorld::ConvexResultCallback& c, const btVector3& l, const btVector3& h)
        : shape(s), from(f), to(t), cb(c), lo(l), hi(h) {}

    bool process(const btBroadphaseProxy* proxy) override {
        if (cb.m_closestHitFraction == 0.0f) return false; // nothing can come nearer
        auto* p = const_cast<btBroadphaseProxy*>(proxy);
        if (!cb.needsCollision(p)) return true;
        auto* co = static_cast<btCollisionObject*>(p->m_clientObject);
        const btCollisionShape* target = co->getCollisionShape();
        const btTransform& place = co->getWorldTransform();
        if (target->getShapeType() == BOX_SHAPE_PROXYTYPE) {
            const auto& box = static_cast<const btBoxShape&>(*target);
            const btVector3 extent = box.getHalfExtentsWithMargin();
            if (extent[extent.maxAxis()] > kLongHalfExtent) {
                btVector3 half;
                btTransform piecePlace;
                if (!clipBox(box, place, lo, hi, half, piecePlace)) return true;
                btBoxShape piece(half); // half extents with the margin, as the original's
                piece.setMargin(box.getMargin());
                btCollisionWorld::objectQuerySingle(&shape, from, to, co, &piece, piecePlace, cb, 0.0f);
                return true;
            }
        }
        btCollisionWorld::objectQuerySingle(&shape, from, to, co, target, place, cb, 0.0f);
        return true;
    }

    const btConvexShape& shape;
    const btTransform& from;
    const btTransform& to;
    btCollisionWorld::ConvexResultCallback& cb;
    btVector3 lo, hi;
};

} // namespace

void clippedSweep(const btCollisionWorld& world, KeptPairs& kept, const btConvexShape& shape, const btTransform& from,
                  const btTransform& to, btCollisionWorld::ConvexResultCallback& cb) {
    btVector3 lo, hi, lo2, hi2;
    shape.getAabb(from, lo, hi);
    shape.getAabb(to, lo2, hi2);
    lo.setMin(lo2);
    hi.setMax(hi2);
    SweepCandidates candidates(shape, from, to, cb, lo, hi);
    const_cast<btCollisionWorld&>(world).getBroadphase()->aabbTest(lo, hi, candidates);
    std::vector<const PhysicsBody*> near; // then the kept-still volumes, which are in no tree
    kept.within(lo, hi, near);
    for (const PhysicsBody* k : near)
        if (!candidates.process(k->co->getBroadphaseHandle())) return;
}

} // namespace eng
