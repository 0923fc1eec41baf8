#pragma once
// The track spawner: 250-unit tiles, 21 laid at start-up, a collectable group at each new
// tile, spawn test 450 units behind the rider.
#include "game/endless/CollectableSpawner.h"

namespace game {

/// Lays the endless track's tiles.
class endlessspawner : public CollectableSpawner {
public:
    endlessspawner() : CollectableSpawner(250.0f, 21, 450.0f) {}
};

} // namespace game
