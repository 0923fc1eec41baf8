#pragma once
// A track spawner that also lays a collectable group at the front edge of each new tile:
// the shared logic of `endlessspawner` and `Coinspawner`. It keeps a difficulty band
// (Min..Max) computed from the rider's z every frame; no choice reads it yet.
#include <vector>

#include "engine/core/Prefab.h"
#include "game/endless/TileSpawner.h"

namespace game {

/// A template index band by distance.
struct DifficultyBand {
    int min = 0;
    int max = 0;
};

/// The band for rider z: up to 1000 gives 0..6, 1001..2000 7..13, 2001..3000 14..20,
/// 3001..4000 21..27, anything else (the gaps between those ranges too) 0..27.
[[nodiscard]] DifficultyBand difficultyBand(float riderZ);

/// Tiles plus a collectable group per spawn cycle.
class CollectableSpawner : public TileSpawner {
public:
    std::vector<eng::Prefab> Collectable; ///< collectable group templates; may be empty
    int Min = 0;                          ///< lower end of the difficulty band
    int Max = 0;                          ///< upper end of the difficulty band

    /// Places a collectable group at spawnx (spawnx is not advanced); nothing when empty.
    void spawnCollectable();
    /// A random collectable index that differs from lastprefabindex (0 with fewer than 2).
    int RandomprefabindexCollectable();

protected:
    using TileSpawner::TileSpawner;
    void beforeSpawnTest(float riderZ) override;
    /// spawntile, spawnCollectable, Delettile.
    void spawnCycle() override;
};

} // namespace game
