/*
 * Looks up the rendering settings of a quality level in a fixed table whose columns follow the
 * member order of RenderQuality, so reordering either means changing both.
 */
#include "engine/render/RenderQuality.h"

#include <array>

namespace eng {

RenderQuality renderQuality(int level) {
    //                                    scale  msaa  fog    particles blob   aniso
    static constexpr std::array<RenderQuality, 6> kPresets{{
        {0.5f, 0, 0.5f, 0.25f, false, 1.0f},
        {0.7f, 0, 0.65f, 0.4f, false, 1.0f},
        {0.85f, 0, 0.8f, 0.6f, true, 1.0f},
        {1.0f, 0, 0.9f, 0.8f, true, 2.0f},
        {1.0f, 2, 1.0f, 1.0f, true, 4.0f},
        {1.0f, 4, 1.0f, 1.0f, true, 8.0f},
    }};
    // Levels outside the table take the nearest end: -3 gives preset 0 and 9 gives preset 5.
    if (level < 0) level = 0;
    if (level >= static_cast<int>(kPresets.size())) level = static_cast<int>(kPresets.size()) - 1;
    return kPresets[static_cast<std::size_t>(level)];
}

} // namespace eng
