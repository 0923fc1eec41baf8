#pragma once
// The floor spawner: 50-unit floor tiles, always template 0 at start-up (three of them),
// then one random tile per spawn cycle; floor tiles are never removed (only hidden once far
// behind, as every spawner's copies are).
#include "game/endless/TileSpawner.h"

namespace game {

/// Lays the floor under the track; it only grows.
class floorspawner : public TileSpawner {
public:
    floorspawner() : TileSpawner(50.0f, 2000, 150.0f) {}

protected:
    [[nodiscard]] int startTileCount() const override { return 3; }
    [[nodiscard]] int firstTileIndex() override { return 0; }
    void spawnCycle() override { spawntile(); }
};

} // namespace game
