#pragma once
// A track spawner that also lays a collectable group at the front edge of each new tile:
// the shared logic of `endlessspawner` and `Coinspawner`. It keeps a difficulty band
// (Min..Max) computed from the rider's z every frame. A spawner whose templates are listed
// from gentle to hard (`gradedTiles`) draws each tile from the slice of its templates that
// the band of the tile's own z covers, so a run starts on gentle tiles and meets the hard
// ones further on (the band is written for 28 templates and scaled to the count given).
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

/// The band's numbers run over this many templates; other counts are scaled to it.
inline constexpr int kBandTemplateCount = 28;

/// Template indices lo..hi (both included) that `band` covers in a list of `count`
/// templates: the band's share of the list, never fewer than two indices when the list has
/// two or more (so a draw can always differ from the last one).
struct TemplateSlice {
    int lo = 0;
    int hi = 0;
};
[[nodiscard]] TemplateSlice sliceOf(DifficultyBand band, int count);

/// Tiles plus a collectable group per spawn cycle.
class CollectableSpawner : public TileSpawner {
public:
    std::vector<eng::Prefab> Collectable; ///< collectable group templates; may be empty
    int Min = 0;                          ///< lower end of the difficulty band
    int Max = 0;                          ///< upper end of the difficulty band
    /// The templates are listed from gentle to hard: a tile placed at z is drawn from the
    /// slice of the band of z (the start tile, index 0, stays the first).
    bool gradedTiles = false;

    /// A tile index for the tile about to be placed at spawnx: graded by its band when
    /// `gradedTiles`, else any template but the last one chosen.
    int Randomprefabindex() override;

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
