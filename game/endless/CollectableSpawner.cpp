#include "game/endless/CollectableSpawner.h"

namespace game {

DifficultyBand difficultyBand(float z) {
    if (z <= 1000.0f) return {0, 6};
    if (z >= 1001.0f && z <= 2000.0f) return {7, 13};
    if (z >= 2001.0f && z <= 3000.0f) return {14, 20};
    if (z >= 3001.0f && z <= 4000.0f) return {21, 27};
    return {0, 27};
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
