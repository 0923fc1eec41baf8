#pragma once
// The coin-line spawner: the track spawner's logic with 50-unit tiles and a 150-unit safe zone.
#include "game/endless/CollectableSpawner.h"

namespace game {

/// Lays coin lines (and optional collectable groups) along the track.
class Coinspawner : public CollectableSpawner {
public:
    Coinspawner() : CollectableSpawner(50.0f, 21, 150.0f) {}
};

} // namespace game
