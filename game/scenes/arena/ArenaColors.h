#pragma once
// The arena's meaningful colours in one place: the floor, the player and the four
// rivals (each rider's bike glow, beacon and light trail share its colour). They are told
// apart under the three common colour-vision deficiencies too (protanopia, deuteranopia,
// tritanopia): every pair, and each against the floor and a coin, keeps a CIEDE2000
// difference of at least 12 in a simulation of each (tests/game/scenes/arena_palette_test.cpp).
// The riders differ in lightness as well as in hue: red, pink, violet and a pale mint for
// the rivals, sky blue for the player. Each shown colour has a channel at full, so that it
// can glow (engine/render/Shaders.cpp: a vertex colour is shown clamped to 1 and is unlit
// from 2 up) and still show exactly as given.
#include <array>

#include "engine/core/Math.h"

namespace game::scenes::arena {

/// A colour as it shows on screen (sRGB, 0..1).
struct ShownColor {
    float r, g, b;
};

/// The floor's material colour.
inline constexpr ShownColor kFloorShown{0.07f, 0.06f, 0.16f};
inline constexpr ShownColor kPlayerShown{0.37f, 0.78f, 1.0f}; // sky blue
inline constexpr std::array<ShownColor, 4> kRivalShown{{
    {1.0f, 0.1f, 0.2f}, // red
    {1.0f, 0.5f, 0.6f}, // pink
    {0.7f, 0.3f, 1.0f}, // violet
    {0.9f, 1.0f, 0.9f}, // pale mint
}};

/// A shown colour as a glowing part's vertex colour: its full channels raised to 2.
[[nodiscard]] constexpr eng::Vec4 glowing(ShownColor c) {
    const auto lift = [](float v) { return v >= 1.0f ? 2.0f : v; };
    return {lift(c.r), lift(c.g), lift(c.b), 1.0f};
}
/// A shown colour as a plain material colour.
[[nodiscard]] constexpr eng::Vec4 plain(ShownColor c) { return {c.r, c.g, c.b, 1.0f}; }

} // namespace game::scenes::arena
