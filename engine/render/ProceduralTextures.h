#pragma once
// The textures a material can name. Each is generated in memory at start, tiles seamlessly
// and is meant to be multiplied by the material colour.
//
//   "road"     asphalt of the four-lane track: u across the road (white edge lines at both
//              sides, dashed lane lines at u = 0.25, 0.5, 0.75), v along it (5 dashes per tile)
//   "asphalt"  the same asphalt without markings
//   "checker"  white and grey squares, 8 x 8
//   "stripes"  black and yellow hazard stripes, diagonal
//   "grid"     bright lines on dark squares, 8 x 8 (tint it for a neon floor)
//   "sand"     grainy sand with soft ripples
//   "bricks"   red-brown bricks with light mortar, 4 x 8 courses
//   "wood"     planks with grain
//   "grass"    speckled green
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextureImage {
    int width = 0;
    int height = 0;
    /// RGBA, 8 bits per channel, rows from v = 0 upwards.
    std::vector<std::uint8_t> rgba;
};

/// The texture called `name`; false (and an empty image) for an unknown name.
bool makeProceduralTexture(std::string_view name, TextureImage& out);

/// Every name makeProceduralTexture knows.
const std::vector<std::string_view>& proceduralTextureNames();

/// Paints the named textures now, on the calling thread (a worker, at start-up), and keeps
/// them for makeProceduralTexture, which hands each one out once and otherwise paints it
/// itself. Unknown names are skipped. Any thread.
void prepareProceduralTextures(const std::vector<std::string>& names);

} // namespace eng
