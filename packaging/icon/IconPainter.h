#pragma once
// The game's application icon, painted from shapes at any size so that every size the
// desktop asks for is drawn sharp rather than scaled: a sunset over the endless run's
// grid floor with a bike in front, on a rounded square.
#include <cstdint>
#include <vector>

namespace packaging {

/// A square picture: `size` rows of `size` RGBA pixels, top row first, straight alpha.
struct IconPixels {
    int size = 0;
    std::vector<std::uint8_t> rgba;
};

/// Paints the icon at `size` x `size` pixels (each pixel the mean of 4 x 4 samples).
[[nodiscard]] IconPixels paintIcon(int size);

} // namespace packaging
