#pragma once
// The volumes of one stretch of a scene's physics, gathered at once for many queries that
// look into it (a rider's look-ahead: a dozen rays and sweeps a frame down the track).
// Each ray cast or sphere sweep through the region gives the answer the world's own query
// would, hit for hit and in the same order, but tests only the volumes gathered instead of
// searching the whole world again. It answers for the world as it was when gathered: once
// anything in it has changed (a volume moved, joined or left, a step ran), and for a query
// that reaches outside the region's box, it passes the query on to the world.
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

struct PhysicsBody;

class QueryRegion {
public:
    /// Same as PhysicsWorld::raycast.
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, bool includeTriggers = false) const;
    /// Same as PhysicsWorld::sphereCastAll.
    [[nodiscard]] std::vector<RaycastHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                        bool includeTriggers = false) const;
    /// Volumes gathered (triggers included).
    [[nodiscard]] std::size_t size() const { return bodies_.size(); }
    /// Whether it still answers for the world itself.
    [[nodiscard]] bool current() const;

private:
    friend class PhysicsWorld;
    QueryRegion(PhysicsWorld& world, Vec3 lo, Vec3 hi);
    /// Whether a query whose reach is the box lo..hi lies inside the region, which is current.
    [[nodiscard]] bool covers(Vec3 lo, Vec3 hi) const;

    PhysicsWorld* world_;
    Vec3 lo_, hi_;
    std::uint64_t revision_;
    std::vector<const PhysicsBody*> bodies_; ///< in the order the world's search meets them
};

} // namespace eng
