/*
 * Draws the templates for the track: the band of the spawn position picks the slice of a graded
 * tile list, while the rider's own band goes to Min and Max.
 */
#include "game/endless/CollectableSpawner.h"

#include <algorithm>

namespace game {

DifficultyBand difficultyBand(float z) {
    if (z <= 1000.0f) return {0, 6};
    if (z >= 1001.0f && z <= 2000.0f) return {7, 13};
    if (z >= 2001.0f && z <= 3000.0f) return {14, 20};
    if (z >= 3001.0f && z <= 4000.0f) return {21, 27};
    return {0, 27};
}

TemplateSlice sliceOf(DifficultyBand band, int count) {
    if (count < 2) return {0, 0};
    // With 10 templates, band 7..13 gives lo = 70 / 28 = 2 and hi = 140 / 28 - 1 = 4. With 3, band
    // 21..27 would give lo = 2; the cap at count - 2 makes it 1, leaving room for hi = 2.
    const int lo = std::clamp(band.min * count / kBandTemplateCount, 0, count - 2);
    const int hi = std::clamp((band.max + 1) * count / kBandTemplateCount - 1, lo + 1, count - 1);
    return {lo, hi};
}

int CollectableSpawner::Randomprefabindex() {
    if (!gradedTiles) return TileSpawner::Randomprefabindex();
    const TemplateSlice slice = sliceOf(difficultyBand(spawnx), static_cast<int>(tileprefabs.size()));
    return randomIndexOtherThanLast(slice.lo, slice.hi);
}

void CollectableSpawner::spawnCollectable() {
    if (inert() || Collectable.empty()) return;
    place(Collectable[static_cast<std::size_t>(RandomprefabindexCollectable())], spawnx);
}

int CollectableSpawner::RandomprefabindexCollectable() { return randomIndexOtherThanLast(Collectable.size()); }

void CollectableSpawner::beforeSpawnTest(float riderZ) {
    const DifficultyBand band = difficultyBand(riderZ);
    Min = band.min;
    Max = band.max;
}

void CollectableSpawner::spawnCycle() {
    spawntile();
    spawnCollectable();
    Delettile();
}

} // namespace game
