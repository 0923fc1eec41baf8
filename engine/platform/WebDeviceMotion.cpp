#include "engine/platform/WebDeviceMotion.h"

#include <emscripten.h>

namespace eng {

namespace {
// The page keeps the latest reading in Module.nitroMotion ({x, y, z} in g).
// JavaScript inside the macro stays as written.
// clang-format off
EM_JS(int, nitroReadMotion, (float* out), {
    var m = Module.nitroMotion;
    if (!m) return 0;
    HEAPF32[out >> 2] = m.x;
    HEAPF32[(out >> 2) + 1] = m.y;
    HEAPF32[(out >> 2) + 2] = m.z;
    return 1;
});
// clang-format on
} // namespace

std::optional<Vec3> webDeviceMotion() {
    float v[3] = {0, 0, 0};
    if (!nitroReadMotion(v)) return std::nullopt;
    return Vec3(v[0], v[1], v[2]);
}

} // namespace eng
