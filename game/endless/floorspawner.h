#pragma once
// The floor spawner: 50-unit floor tiles, always template 0 at start-up (three of them),
// then one random tile per spawn cycle; floor tiles are never removed.
//
// A tile more than `restbehind` behind the rider can never be ridden again, and lies past
// the fog: it is hidden, so a long run's pile of floor costs nothing in the physics world
// or the renderer's pass, while the tiles themselves stay in the scene.
#include <cstddef>

#include "game/endless/TileSpawner.h"

namespace game {

/// Lays the floor under the track; it only grows.
class floorspawner : public TileSpawner {
public:
    floorspawner() : TileSpawner(50.0f, 2000, 150.0f) {}

    float restbehind = 1000.0f; ///< how far behind the rider a tile's end must be to be hidden

protected:
    [[nodiscard]] int startTileCount() const override { return 3; }
    [[nodiscard]] int firstTileIndex() override { return 0; }
    void beforeSpawnTest(float riderZ) override;
    void spawnCycle() override { spawntile(); }

private:
    std::size_t hidden_ = 0; ///< tiles at the front of activetiles already hidden
};

} // namespace game
