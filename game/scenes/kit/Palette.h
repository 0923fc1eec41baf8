#pragma once
// The colours and light of a scene: sky, fog, sun, the road and its deck, the ground and
// the scenery, and the HUD's accent. Every mode's look is one palette (the endless
// variants, the arena, each level), from which its materials are made (Materials.h).
#include <string>

#include "engine/core/Math.h"

namespace game::scenes::kit {

/// Colours and light of one scene.
struct Palette {
    std::string name;
    eng::Vec3 sky{0.5f};
    eng::Vec3 fog{0.5f};
    eng::Vec3 ambient{0.4f};
    float fogStart = 200.0f;
    float fogEnd = 1100.0f;
    eng::Vec3 sunColor{1.0f};
    float sunIntensity = 1.0f;
    eng::Vec3 sunEuler{45.0f, -30.0f, 0.0f};
    eng::Vec4 road{1.0f};       ///< tint of the road texture
    eng::Vec4 deck{0.5f};       ///< the raised deck's sides and kerbs
    eng::Vec4 rail{0.6f};       ///< rails of the train lanes
    eng::Vec4 ground{1.0f};     ///< tint of the ground far below the deck
    std::string groundTexture;  ///< procedural texture of the ground
    bool glowingGround = false; ///< the ground is unlit and glows (a neon grid at night)
    eng::Vec4 sceneryA{1.0f}, sceneryB{1.0f}, sceneryC{1.0f};
    eng::Vec4 hudAccent{1.0f}; ///< bars and panel titles
    eng::Vec4 panel{0.0f, 0.0f, 0.0f, 0.7f};
};

} // namespace game::scenes::kit
