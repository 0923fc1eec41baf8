#include "game/endless/floorspawner.h"

#include "engine/physics/Volume.h"

namespace game {

void floorspawner::beforeSpawnTest(float riderZ) {
    if (resting_ > activetiles.size()) resting_ = 0; // the list was started again
    // Tiles lie in order along z, so only the first not yet resting needs a look.
    while (resting_ < activetiles.size()) {
        eng::GameObject* tile = activetiles[resting_].get();
        if (tile && tile->transform().position().z + tilelenght > riderZ - restbehind) break;
        if (tile)
            for (const auto& c : tile->components())
                if (auto* v = dynamic_cast<eng::Volume*>(c.get())) v->setEnabled(false);
        ++resting_;
    }
}

} // namespace game
