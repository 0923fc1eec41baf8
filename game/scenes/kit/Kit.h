#pragma once
// What the templates of one scene share, whichever mode builds it: its palette and the
// materials made from it. Templates copied in later (tiles, trains, rivals) hold it shared.
#include <memory>

#include "game/scenes/kit/Materials.h"
#include "game/scenes/kit/Palette.h"

namespace game::scenes::kit {

/// The look one scene's objects are built with.
struct Kit {
    Palette palette;
    Materials mats;
};
using KitPtr = std::shared_ptr<Kit>;

} // namespace game::scenes::kit
