#include "engine/physics/KeptPairs.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Volume.h"

namespace eng {

namespace {

/// Edge of a grid cell, in metres: a few trail segments' spacing, about a rider's length.
constexpr float kCell = 4.0f;
/// A kept-still volume spanning more cells than this is tested from every look-up instead.
constexpr long long kMaxBinnedCells = 64;
/// A moving body spanning more cells than this looks at every kept-still volume instead.
constexpr long long kMaxVisitedCells = 512;
/// Cell indices are clamped to this range (21 bits each in a key).
constexpr int kCellLimit = (1 << 20) - 1;

// Floors so that cells stay equal in size across zero: 9.5 falls in cell 2 and -0.5 in cell -1.
// Clamping comes before the cast, as converting a float outside int's range is undefined.
int cellOf(float x) {
    const float c = std::floor(x / kCell);
    if (!(c > -kCellLimit)) return -kCellLimit; // NaN too
    return c < kCellLimit ? static_cast<int>(c) : kCellLimit;
}

std::uint64_t keyOf(int x, int y, int z) {
    // Shifts the index to 0..2097150, which fits 21 bits, so three share one key without overlap;
    // cell -1 becomes 1048574.
    auto bits = [](int v) { return static_cast<std::uint64_t>(v + kCellLimit) & 0x1FFFFFu; };
    return bits(x) | (bits(y) << 21) | (bits(z) << 42);
}

const btBroadphaseProxy& proxyOf(const PhysicsBody& b) { return *b.co->getBroadphaseHandle(); }
/// A kept-still volume's handle is its own entry's (KeptPairs::enter): read there, beside
/// the rest of the entry, without going through its collision object.
const btBroadphaseProxy& keptProxyOf(const PhysicsBody& b) { return b.keptEntry.handle; }

bool boxesMeet(const PhysicsBody& moving, const PhysicsBody& kept) {
    const btBroadphaseProxy& p = proxyOf(moving);
    const btBroadphaseProxy& q = keptProxyOf(kept);
    return TestAabbAgainstAabb2(p.m_aabbMin, p.m_aabbMax, q.m_aabbMin, q.m_aabbMax);
}

// Constant-time removal that does not keep order: the last body takes the freed place and its
// stored slot is corrected. slot refers to the removed body's own entry, so it is cleared last,
// which also covers removing the last body itself.
template <class T>
void removeAt(std::vector<PhysicsBody*>& list, int& slot, T slotOf) {
    const auto i = static_cast<std::size_t>(slot);
    list[i] = list.back();
    slotOf(*list[i]) = slot;
    list.pop_back();
    slot = -1;
}

} // namespace

long long KeptPairs::CellRange::count() const {
    // Saturates: a box across the whole clamped range would overflow the product.
    constexpr long long kMany = 1LL << 40;
    long long n = 1;
    // The cap is applied after each factor, so the largest product is 2^40 times about 2^21, which
    // fits 64 bits.
    for (int i = 0; i < 3; ++i) n = std::min(n * (static_cast<long long>(hi[i]) - lo[i] + 1), kMany);
    return n;
}

KeptPairs::~KeptPairs() {
    for (Pair& p : pairs_) release(p);
}

KeptPairs::CellRange KeptPairs::cellsOf(const btVector3& lo, const btVector3& hi) {
    CellRange r;
    for (int i = 0; i < 3; ++i) {
        r.lo[i] = cellOf(lo[i]);
        r.hi[i] = std::max(cellOf(hi[i]), r.lo[i]);
    }
    return r;
}

// Membership ------------------------------------------------------------------------------

void KeptPairs::enter(PhysicsBody& b, btDbvtBroadphase& broadphase, int group, int mask) {
    btVector3 lo, hi;
    b.co->getCollisionShape()->getAabb(b.co->getWorldTransform(), lo, hi); // as Bullet's proxy is made
    btBroadphaseProxy& h = b.keptEntry.handle;
    h = btBroadphaseProxy(lo, hi, b.co.get(), group, mask);
    h.m_uniqueId = ++broadphase.m_gid; // pairs and ties keep the order of creation
    // The proxy lives inside the body, so the body must stay at one address while Bullet's object
    // points to it.
    b.co->setBroadphaseHandle(&h);
}

bool KeptPairs::carry(PhysicsBody& b) {
    if (b.keptEntry.keptSlot < 0) return false;
    btVector3 lo, hi;
    b.co->getCollisionShape()->getAabb(b.co->getWorldTransform(), lo, hi);
    const btVector3 slop(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    b.keptEntry.handle.m_aabbMin = lo - slop;
    b.keptEntry.handle.m_aabbMax = hi + slop;
    return true;
}

void KeptPairs::entered(PhysicsBody& b) {
    if (b.moving) {
        b.keptEntry.movingSlot = static_cast<int>(moving_.size());
        moving_.push_back(&b);
        return;
    }
    if (b.kind != PhysicsBody::Kind::Volume || !b.volume().keptStill()) return;
    b.keptEntry.keptSlot = static_cast<int>(kept_.size());
    kept_.push_back(&b);
    bin(b);
}

void KeptPairs::leaving(PhysicsBody& b) {
    KeptEntry& e = b.keptEntry;
    if (e.movingSlot < 0 && e.keptSlot < 0) return;
    dropPairsOf(b);
    if (e.movingSlot >= 0)
        removeAt(moving_, e.movingSlot, [](PhysicsBody& o) -> int& { return o.keptEntry.movingSlot; });
    if (e.keptSlot >= 0) {
        unbin(b);
        removeAt(kept_, e.keptSlot, [](PhysicsBody& o) -> int& { return o.keptEntry.keptSlot; });
    }
}

void KeptPairs::moved(PhysicsBody& b) {
    if (b.keptEntry.keptSlot < 0) return;
    const btBroadphaseProxy& p = proxyOf(b);
    const CellRange r = cellsOf(p.m_aabbMin, p.m_aabbMax);
    const KeptEntry& e = b.keptEntry;
    // Unchanged cells need no work, since look-ups read the box itself from the proxy. A box going
    // from 1..3 to 0.5..3.5 on an axis stays in cell 0.
    if (e.binned && std::equal(r.lo, r.lo + 3, e.lo) && std::equal(r.hi, r.hi + 3, e.hi)) return;
    unbin(b);
    bin(b);
}

void KeptPairs::bin(PhysicsBody& b) {
    const btBroadphaseProxy& p = proxyOf(b);
    const CellRange r = cellsOf(p.m_aabbMin, p.m_aabbMax);
    KeptEntry& e = b.keptEntry;
    // unbin works from this copy, because the box may have changed by then.
    std::copy(r.lo, r.lo + 3, e.lo);
    std::copy(r.hi, r.hi + 3, e.hi);
    e.binned = true;
    // 4 x 4 x 4 cells are still binned; 5 x 5 x 3, or 75 cells, go to oversized_, and unbin
    // repeats this test to find the right list.
    if (r.count() > kMaxBinnedCells) {
        oversized_.push_back(&b);
        return;
    }
    r.eachCell([&](int x, int y, int z) { cells_[keyOf(x, y, z)].push_back(&b); });
}

void KeptPairs::unbin(PhysicsBody& b) {
    KeptEntry& e = b.keptEntry;
    if (!e.binned) return;
    e.binned = false;
    CellRange r;
    std::copy(e.lo, e.lo + 3, r.lo);
    std::copy(e.hi, e.hi + 3, r.hi);
    if (r.count() > kMaxBinnedCells) {
        std::erase(oversized_, &b);
        return;
    }
    r.eachCell([&](int x, int y, int z) {
        auto it = cells_.find(keyOf(x, y, z));
        if (it == cells_.end()) return;
        std::vector<PhysicsBody*>& cell = it->second;
        auto at = std::find(cell.begin(), cell.end(), &b);
        if (at != cell.end()) {
            *at = cell.back();
            cell.pop_back();
        }
        // Without this, a volume carried across the world would leave empty cells behind in the
        // map.
        if (cell.empty()) cells_.erase(it);
    });
}

// Pairs -----------------------------------------------------------------------------------

void KeptPairs::dropPairsOf(const PhysicsBody& b) {
    // i stays put after a removal, since the pair swapped in from the end has not been looked at.
    for (std::size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].a == &b || pairs_[i].b == &b) {
            release(pairs_[i]);
            pairs_[i] = pairs_.back();
            pairs_.pop_back();
        } else {
            ++i;
        }
    }
}

void KeptPairs::release(Pair& p) {
    if (!p.algorithm) return;
    // The memory belongs to the dispatcher, so the algorithm is destroyed by hand and then handed
    // back.
    p.algorithm->~btCollisionAlgorithm();
    dispatcher_.freeCollisionAlgorithm(p.algorithm);
    p.algorithm = nullptr;
}

// May visit one volume several times: it can sit in many cells, and oversized ones are in kept_ as
// well. Callers filter repeats with visit_.
template <class Visit>
void KeptPairs::eachCandidate(const CellRange& r, Visit&& visit) {
    for (PhysicsBody* k : oversized_) visit(*k);
    if (r.count() > kMaxVisitedCells) {
        for (PhysicsBody* k : kept_) visit(*k);
        return;
    }
    r.eachCell([&](int x, int y, int z) {
        auto it = cells_.find(keyOf(x, y, z));
        if (it == cells_.end()) return;
        for (PhysicsBody* k : it->second) visit(*k);
    });
}

void KeptPairs::within(const btVector3& lo, const btVector3& hi, std::vector<const PhysicsBody*>& out, bool inOrder) {
    if (kept_.empty()) return;
    const std::size_t first = out.size();
    ++visit_;
    auto test = [&](PhysicsBody& k) {
        if (k.keptEntry.visit == visit_) return;
        k.keptEntry.visit = visit_;
        const btBroadphaseProxy& p = keptProxyOf(k);
        if (TestAabbAgainstAabb2(p.m_aabbMin, p.m_aabbMax, lo, hi)) out.push_back(&k);
    };
    const CellRange r = cellsOf(lo, hi);
    // A box spanning more cells than there are kept volumes tests each volume once instead:
    // the same volumes are found (the order is set below, or not asked for).
    if (r.count() > static_cast<long long>(kept_.size())) {
        for (PhysicsBody* k : kept_) test(*k);
    } else {
        eachCandidate(r, test);
    }
    if (!inOrder) return;
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const PhysicsBody* a, const PhysicsBody* b) { return a->serial < b->serial; });
}

void KeptPairs::meet(PhysicsBody& moving, PhysicsBody& kept) {
    // The pair cache holds a pair by the proxies' creation order; so does this set.
    const bool movingFirst = proxyOf(moving).m_uniqueId < proxyOf(kept).m_uniqueId;
    PhysicsBody* a = movingFirst ? &moving : &kept;
    PhysicsBody* b = movingFirst ? &kept : &moving;
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.a == a && p.b == b; });
    if (it == pairs_.end()) it = pairs_.insert(pairs_.end(), Pair{a, b, nullptr, 0});
    it->pass = pass_;
}

void KeptPairs::contact(Pair& p) {
    // What Bullet's near callback does for a pair of its cache.
    btCollisionObject* a = p.a->co.get();
    btCollisionObject* b = p.b->co.get();
    if (!dispatcher_.needsCollision(a, b)) return;
    const btCollisionObjectWrapper wa(nullptr, a->getCollisionShape(), a, a->getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper wb(nullptr, b->getCollisionShape(), b, b->getWorldTransform(), -1, -1);
    // Kept from pass to pass, so contact points persist with the pair. The null manifold leaves
    // the algorithm to create its own.
    if (!p.algorithm) p.algorithm = dispatcher_.findAlgorithm(&wa, &wb, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    if (!p.algorithm) return;
    btManifoldResult result(&wa, &wb);
    p.algorithm->processCollision(&wa, &wb, world_.getDispatchInfo(), &result);
}

void KeptPairs::collide() {
    ++pass_;
    // With no kept-still volume there is nothing to meet, and no pair is held (a pair goes
    // with the kept volume that leaves): a scene without any skips the moving bodies' look-ups.
    if (kept_.empty()) return;
    for (PhysicsBody* m : moving_) {
        const btBroadphaseProxy& p = proxyOf(*m);
        ++visit_;
        eachCandidate(cellsOf(p.m_aabbMin, p.m_aabbMax), [&](PhysicsBody& k) {
            if (k.keptEntry.visit == visit_) return; // met already through another cell
            k.keptEntry.visit = visit_;
            if (boxesMeet(*m, k) && filter_.meets(*m, k)) meet(*m, k);
        });
    }
    for (std::size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].pass != pass_) { // their boxes parted: as the pair cache's own sweep
            release(pairs_[i]);
            pairs_[i] = pairs_.back();
            pairs_.pop_back();
            continue;
        }
        contact(pairs_[i]);
        ++i;
    }
}

} // namespace eng
