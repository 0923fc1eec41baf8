#pragma once
// The logic every track spawner shares: copies of tile templates laid end to end along z
// ahead of the rider, one spawn cycle per frame at most, the oldest copy removed behind.
// `endlessspawner`, `Coinspawner` and `floorspawner` differ only in their defaults, how
// many tiles they lay at start-up and what one spawn cycle does.
//
// A copy whose far end lies more than `restbehind` behind the least z the rider can still
// reach (where it is, or the earliest pose its rewind holds) is hidden: the rider cannot
// come back to it, nothing else in the run goes there, and it lies past the fog, so a long
// run's pile of copies behind costs nothing in the physics world, the scripts' updates or
// the renderer's pass, while the copies stay in the scene (and in activetiles) as before.
// Its coins and teleport gates stay shown: the magnet draws coins from any distance, and a
// teleport looks for the first gate among the shown objects.
//
// Placement contract: a copy keeps its template's rotation, becomes a child of the spawner
// object (keeping its world placement) and is put at world (0, 0, spawnx).
// An empty `tileprefabs` array makes the spawner inert: it logs one line at start-up and
// never places anything.
#include <deque>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

namespace game {

/// Lays copies of templates along the track and removes them behind the rider.
class TileSpawner : public eng::Behaviour {
public:
    std::vector<eng::Prefab> tileprefabs;   ///< tile templates; index 0 is the start tile
    eng::ObjectRef ThePlayer;               ///< the rider (its world z is followed)
    float spawnx = 0.0f;                    ///< world z of the next tile
    float tilelenght;                       ///< length of one tile along z
    int amntoftiles;                        ///< tiles laid at start-up / kept ahead
    int lastprefabindex = 0;                ///< last random choice (shared with collectables)
    float safazone;                         ///< how far behind the rider the spawn test looks
    std::deque<eng::ObjectRef> activetiles; ///< every placed copy, oldest first
    float restbehind = 1000.0f;             ///< how far behind the rider's reach a copy's end must be to be hidden

    /// Lays the start tiles.
    void start() override;
    /// The spawn test: at most one spawn cycle per frame.
    void update() override;

    /// Places one start-up tile at spawnx and advances spawnx.
    void Firsttile();
    /// Places a random tile at spawnx and advances spawnx.
    void spawntile();
    /// A random tile index that differs from lastprefabindex (0 with fewer than 2 templates).
    virtual int Randomprefabindex();
    /// Destroys the oldest placed copy and forgets it.
    void Delettile();
    /// Hides the copies whose far end (start plus a tile length) lies more than restbehind
    /// behind `leastZ`, all but their coins and gates; the copies lie in order along z, so
    /// it looks at the first one not yet hidden.
    void hideBehind(float leastZ);

    /// True when the spawner has no templates and places nothing.
    [[nodiscard]] bool inert() const { return inert_; }

protected:
    TileSpawner(float length, int amount, float safeZone)
        : tilelenght(length), amntoftiles(amount), safazone(safeZone) {}

    /// How many times start-up calls Firsttile.
    [[nodiscard]] virtual int startTileCount() const { return amntoftiles; }
    /// The template index Firsttile takes.
    [[nodiscard]] virtual int firstTileIndex() { return spawnx <= 50.0f ? 0 : Randomprefabindex(); }
    /// Called every frame with the rider's z, before the spawn test.
    virtual void beforeSpawnTest(float /*riderZ*/) {}
    /// One spawn cycle (the spawn test passed).
    virtual void spawnCycle() = 0;

    /// Places a copy of `prefab` at world (0, 0, z) under the spawner and lists it.
    eng::GameObject& place(const eng::Prefab& prefab, float z);
    /// Uniform index in 0..count-1 different from lastprefabindex, stored there; 0 when count < 2.
    int randomIndexOtherThanLast(std::size_t count);
    /// Uniform index in lo..hi (hi > lo) different from lastprefabindex, stored there.
    int randomIndexOtherThanLast(int lo, int hi);

private:
    bool inert_ = false;
    std::size_t hidden_ = 0; ///< copies at the front of activetiles already hidden
};

} // namespace game
