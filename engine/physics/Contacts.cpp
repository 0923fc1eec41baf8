// Contact tracking: which object pairs touch now, and which of them did not at the
// previous step.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsImpl.h"

namespace eng {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    const PhysicsBody* a = bodyOf(p0);
    const PhysicsBody* b = bodyOf(p1);
    // A proxy without a body has no layer or object to compare, so group and mask alone decide.
    return !a || !b || meets(*a, *b);
}

bool PairFilter::meets(const PhysicsBody& a, const PhysicsBody& b) const {
    // With a.layer 2 and b.layer 5, bit 5 of row 2 must be set; without a table, layers exclude
    // nothing.
    if (layers && !(((*layers)[a.layer] >> b.layer) & 1u)) return false;
    return !related(a.object, b.object);
}

ContactKey makeKey(const PhysicsBody& x, const PhysicsBody& y, bool trigger) {
    ContactKey k;
    // Ordering by serial gives a pair the same key whichever side comes first: serials 7 and 3
    // always yield sa = 3, sb = 7.
    const bool xFirst = x.objectSerial < y.objectSerial;
    const PhysicsBody& lo = xFirst ? x : y;
    const PhysicsBody& hi = xFirst ? y : x;
    k.sa = lo.objectSerial;
    k.sb = hi.objectSerial;
    k.a = lo.object;
    k.b = hi.object;
    k.trigger = trigger;
    return k;
}

namespace {

// One point within the slop is enough; a manifold with no points, or only wider gaps, does not
// count.
bool touching(const btPersistentManifold& m) {
    for (int i = 0; i < m.getNumContacts(); ++i)
        if (m.getContactPoint(i).getDistance() <= kTouchSlop) return true;
    return false;
}

} // namespace

void PhysicsWorld::Impl::recordMoverHit(const PhysicsBody& mover, const PhysicsBody& other, bool trigger) {
    moverHits.push_back(makeKey(mover, other, trigger));
}

void PhysicsWorld::Impl::collectTouching() {
    const int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        if (!touching(*m)) continue;
        const PhysicsBody* a = bodyOf(m->getBody0());
        const PhysicsBody* b = bodyOf(m->getBody1());
        if (!a || !b || !a->inWorld || !b->inWorld || (!a->moving && !b->moving)) continue;
        if (related(a->object, b->object)) continue; // re-parented since the pair was made
        const bool trigger = a->trigger || b->trigger;
        // A mover's solid contacts are its move() hits; overlaps while placed directly
        // (a teleport) are not collisions. Its triggers count either way.
        if (!trigger && (a->kind == PhysicsBody::Kind::Mover || b->kind == PhysicsBody::Kind::Mover)) continue;
        current.push_back(makeKey(*a, *b, trigger));
    }
}

void PhysicsWorld::Impl::gatherContacts(std::vector<ContactEvent>& began) {
    collectTouching();
    // Hits were recorded during earlier moves, so either object may have been deactivated since.
    for (const ContactKey& h : moverHits)
        if (h.a->activeInHierarchy() && h.b->activeInHierarchy()) current.push_back(h);
    moverHits.clear();
    // Several volumes or moves can yield the same key; sorting brings duplicates together for
    // unique() and gives the order the walk below relies on.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end()), current.end());

    // Both lists are sorted, so one forward pass finds the new pairs. With previous {A, C} and
    // current {A, B, C}, A matches, B stops at C and is reported, then C matches.
    auto p = previous.begin();
    for (const ContactKey& c : current) {
        while (p != previous.end() && *p < c) ++p;
        if (p == previous.end() || !(*p == c)) began.push_back({c.a, c.b, c.trigger});
    }
    // This step's pairs become the next comparison's baseline; clearing the old ones leaves
    // current empty for the next gathering.
    previous.swap(current);
    current.clear();
}

} // namespace eng
