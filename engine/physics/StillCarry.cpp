// Carrying a volume kept still (Volume::setKeptStill) to a new place. Bullet's broadphase
// would take a volume that moves out of its still tree into its moving one, put it back
// into the still tree two steps later and then re-balance that tree for the newcomer, a
// few hundred leaf moves a step for a trail recycling four segments a frame. Such a volume
// is moved within the still tree instead, where queries find it; it forms no broadphase
// pair (its contacts with moving bodies are found by KeptPairs).
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Volume.h"

namespace eng {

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
    return true;
}

} // namespace eng
