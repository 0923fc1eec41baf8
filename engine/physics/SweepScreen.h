#pragma once
// The volumes of a few chosen objects in one box of a scene's physics, gathered at once, so
// that of the many sphere sweeps a planner makes through the box (a rider trying a dozen
// ways ahead, each in short stretches) those that pass near none of them cost no search of
// the world at all. Every sweep gives the answer the world's own filtered sweep would, hit
// for hit: one near a gathered volume, one reaching outside the box, and any made after the
// world has changed (a volume moved, joined or left, a step ran) are the world's own.
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace eng {

struct PhysicsBody;

class SweepScreen {
public:
    /// Gathers the volumes of the objects `only` accepts whose bounds meet the box lo..hi,
    /// in place of what it held (its buffers stay, for the next frame's).
    void gather(PhysicsWorld& world, Vec3 lo, Vec3 hi, QueryFilter only);

    /// Same as PhysicsWorld::sphereCastAll with this screen's filter (gathered first).
    [[nodiscard]] std::vector<RaycastHit> sphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                                        bool includeTriggers = false) const;
    /// Volumes gathered.
    [[nodiscard]] std::size_t size() const { return boxes_.size(); }

private:
    struct Box {
        Vec3 lo, hi;
        int x0, z0, x1, z1; ///< the cells it meets
    };
    /// Whether the query whose reach is the box lo..hi lies inside the screen and meets none
    /// of the gathered bounds: then nothing the filter accepts can be hit.
    [[nodiscard]] bool passesClear(Vec3 lo, Vec3 hi) const;
    void cellsOf(Vec3 lo, Vec3 hi, int& x0, int& z0, int& x1, int& z1) const;

    PhysicsWorld* world_ = nullptr;
    QueryFilter only_ = nullptr;
    Vec3 lo_{0.0f}, hi_{0.0f};
    std::uint64_t revision_ = 0;
    bool valid_ = false;
    std::vector<Box> boxes_;
    // A grid over x and z: the boxes meeting cell c are entries_[starts_[c] .. starts_[c + 1]).
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> starts_, entries_, next_;
    std::vector<const PhysicsBody*> found_;
};

} // namespace eng
