// Carrying a volume kept still (Volume::setKeptStill) to a new place. Bullet's broadphase
// would take a volume that moves out of its still tree into its moving one, test it there
// against both trees, put it back into the still tree two steps later and then re-balance
// that tree for the newcomer, a few hundred leaf moves a step for a trail recycling four
// segments a frame. Such a volume is moved within the still tree instead and tested at its
// new place at once, as Bullet would; the pair filter keeps still-still pairs out.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Volume.h"

namespace eng {

namespace {

/// Adds a pair between the carried volume and every moving volume whose box it meets; the
/// pair cache's filter still decides which pairs form.
struct PairWithMoving final : btDbvt::ICollide {
    btDbvtBroadphase& broadphase;
    btDbvtProxy& carried;
    PairWithMoving(btDbvtBroadphase& bp, btDbvtProxy& c) : broadphase(bp), carried(c) {}
    void Process(const btDbvtNode* leaf) override {
        auto* other = static_cast<btDbvtProxy*>(leaf->data);
        if (other == &carried) return;
        if (broadphase.m_paircache->addOverlappingPair(&carried, other)) ++broadphase.m_newpairs;
    }
};

} // namespace

bool PhysicsWorld::Impl::carryStill(PhysicsBody& b) {
    if (b.moving || b.kind != PhysicsBody::Kind::Volume || !b.volume().keptStill()) return false;
    auto* proxy = static_cast<btDbvtProxy*>(b.co->getBroadphaseHandle());
    if (!proxy || proxy->stage != btDbvtBroadphase::STAGECOUNT) return false; // not in the still tree yet
    btVector3 lo, hi;
    b.co->getCollisionShape()->getAabb(b.co->getWorldTransform(), lo, hi);
    const btVector3 slop(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= slop; // the same margin Bullet's own box update adds
    hi += slop;
    proxy->m_aabbMin = lo;
    proxy->m_aabbMax = hi;
    btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
    broadphase->m_sets[1].update(proxy->leaf, box);
    // Moving volumes that stood still two steps sit in the still tree too: test both.
    PairWithMoving pairs(*broadphase, *proxy);
    for (const btDbvt& tree : broadphase->m_sets) tree.collideTV(tree.m_root, box, pairs);
    broadphase->m_needcleanup = true; // pairs it left are dropped by the broadphase's own sweep
    return true;
}

} // namespace eng
