/*
 * Picks the rectangle the game draws in: a letterboxed 800 x 1000 window gets an 800 x 600 box at
 * y 200.
 */
#include "engine/platform/GameBox.h"

#include <cmath>

namespace eng {

GameBox gameBoxFor(int width, int height, bool letterboxPortrait) {
    if (!letterboxPortrait || width <= 0 || height <= width) return {0, 0, width, height};
    const int boxHeight = static_cast<int>(std::lround(static_cast<float>(width) * kLetterboxAspect));
    return {0, (height - boxHeight) / 2, width, boxHeight};
}

} // namespace eng
