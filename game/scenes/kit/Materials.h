#pragma once
// The materials of one scene, made from its palette. Every one of them bends
// with the curved world, so `all()` is what the curved-world driver feeds.
#include <vector>

#include "engine/components/Material.h"
#include "game/scenes/kit/Palette.h"

namespace game::scenes::kit {

/// Shared materials of a scene; models carry their own vertex colours, so most are white.
struct Materials {
    eng::MaterialPtr solid;   ///< lit, white: vertex-coloured models
    eng::MaterialPtr glow;    ///< unlit, glowing: pickups, lamps, portal
    eng::MaterialPtr road;    ///< the road and its markings (their colours are in the meshes)
    eng::MaterialPtr ground;  ///< the ground far below the deck, drawn after everything else
    eng::MaterialPtr stripes; ///< black and yellow hazard stripes

    /// Every material above.
    [[nodiscard]] std::vector<eng::MaterialPtr> all() const;
};

/// The materials of `palette`.
[[nodiscard]] Materials makeMaterials(const Palette& palette);

} // namespace game::scenes::kit
