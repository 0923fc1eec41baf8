#pragma once
// Private to engine/physics: how volumes kept still (Volume::setKeptStill) meet moving ones.
//
// Such volumes come by the hundred (a trail of segments carried to its head one a frame)
// and only ever meet moving bodies. Bullet's broadphase would pair each carried one with
// whatever its box meets in both of its trees, keep those pairs in its pair cache and sweep
// them out again. Instead they stay out of Bullet's broadphase altogether: this set is
// their only index, a hash grid of their boxes, looked up from the few moving bodies at
// each collision pass and from every query (rays, sweeps, overlaps, character moves and
// query regions search it after Bullet's tree).
// Each pair it keeps runs Bullet's own contact algorithm for the two shapes, as the pair
// cache would, so its manifold is read with all the others and contacts come out the same.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace eng {

struct PhysicsBody;
struct PairFilter;

/// Where a body stands in the kept-still set (kept on the body itself).
struct KeptEntry {
    int lo[3] = {0, 0, 0}; ///< grid cells its box spans, while binned
    int hi[3] = {-1, -1, -1};
    bool binned = false;
    int keptSlot = -1;       ///< index among the kept-still volumes, or -1
    int movingSlot = -1;     ///< index among the moving bodies, or -1
    std::uint64_t visit = 0; ///< the last look-up that met it
    /// Stands in for a broadphase handle (box, filter, creation order) while in the grid.
    btBroadphaseProxy handle;
};

class KeptPairs {
public:
    KeptPairs(btCollisionDispatcher& dispatcher, btCollisionWorld& world, const PairFilter& filter)
        : dispatcher_(dispatcher), world_(world), filter_(filter) {}
    ~KeptPairs();
    KeptPairs(const KeptPairs&) = delete;
    KeptPairs& operator=(const KeptPairs&) = delete;

    /// A kept-still volume enters the world through the grid alone: it takes its box from
    /// its shape where it stands and the next broadphase creation number, as Bullet would.
    void enter(PhysicsBody& body, btDbvtBroadphase& broadphase, int group, int mask);
    /// A body entered the world: a kept-still volume joins the grid, a moving body the
    /// bodies looked up from.
    void entered(PhysicsBody& body);
    /// A body is leaving the world: its pairs go, and it leaves the grid or the movers.
    void leaving(PhysicsBody& body);
    /// A kept-still volume's box changed (read from its broadphase proxy).
    void moved(PhysicsBody& body);
    /// Carries a volume of the grid to where its object now stands (its box widened by
    /// Bullet's contact margin, as Bullet's own box update does); false for other bodies.
    bool carry(PhysicsBody& body);
    /// Appends the kept-still volumes whose boxes meet lo..hi to `out`, each once, in
    /// registration order (or in no order, without `inOrder`).
    void within(const btVector3& lo, const btVector3& hi, std::vector<const PhysicsBody*>& out, bool inOrder = true);
    /// A body's shape is about to be replaced: its pairs' algorithms hold the old one.
    void dropPairsOf(const PhysicsBody& body);

    /// One collision pass: pairs every moving body with the kept-still volumes whose boxes
    /// meet its own, drops pairs that no longer meet, and runs each pair's contact test.
    void collide();
    /// Pairs held now.
    [[nodiscard]] std::size_t pairs() const { return pairs_.size(); }

private:
    struct Pair {
        PhysicsBody* a = nullptr; // the two in the order the pair cache would hold them
        PhysicsBody* b = nullptr;
        btCollisionAlgorithm* algorithm = nullptr;
        std::uint64_t pass = 0; // the pass that last found the boxes meeting
    };
    struct CellRange {
        int lo[3] = {0, 0, 0};
        int hi[3] = {-1, -1, -1};
        [[nodiscard]] long long count() const;
        /// Calls `f(x, y, z)` for every cell of the range, x outermost.
        template <class F>
        void eachCell(F&& f) const {
            for (int x = lo[0]; x <= hi[0]; ++x)
                for (int y = lo[1]; y <= hi[1]; ++y)
                    for (int z = lo[2]; z <= hi[2]; ++z) f(x, y, z);
        }
    };

    void bin(PhysicsBody& body);
    void unbin(PhysicsBody& body);
    void meet(PhysicsBody& moving, PhysicsBody& kept);
    void contact(Pair& pair);
    void release(Pair& pair);
    [[nodiscard]] static CellRange cellsOf(const btVector3& lo, const btVector3& hi);
    template <class Visit>
    void eachCandidate(const CellRange& r, Visit&& visit);

    btCollisionDispatcher& dispatcher_;
    btCollisionWorld& world_;
    const PairFilter& filter_;
    std::unordered_map<std::uint64_t, std::vector<PhysicsBody*>> cells_;
    std::vector<PhysicsBody*> oversized_; ///< kept volumes spanning too many cells to bin
    std::vector<PhysicsBody*> kept_;      ///< every kept-still volume in the world
    std::vector<PhysicsBody*> moving_;    ///< moving bodies in the world
    std::vector<Pair> pairs_;
    std::uint64_t pass_ = 0;
    std::uint64_t visit_ = 0; ///< stamps a kept volume once per moving body's look-up
};

} // namespace eng
