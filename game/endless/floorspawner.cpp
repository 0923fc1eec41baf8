#include "game/endless/floorspawner.h"

#include "engine/core/GameObject.h"

namespace game {

void floorspawner::beforeSpawnTest(float riderZ) {
    if (hidden_ > activetiles.size()) hidden_ = 0; // the list was started again
    // Tiles lie in order along z, so only the first not yet hidden needs a look.
    while (hidden_ < activetiles.size()) {
        eng::GameObject* tile = activetiles[hidden_].get();
        if (tile && tile->transform().position().z + tilelenght > riderZ - restbehind) break;
        if (tile) tile->setActive(false);
        ++hidden_;
    }
}

} // namespace game
