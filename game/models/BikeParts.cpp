/*
 * Builds the shared bike parts by adding simple shapes to the caller's mesh. Sizes inside a part
 * are fractions of its radius, width or thickness, so one style value rescales the whole part.
 */
#include "game/models/BikeParts.h"

#include <cmath>

namespace game::models::parts {

using kit::add;
using kit::at;
namespace shapes = eng::shapes;

void wheel(Mesh& m, float z, const WheelStyle& s) {
    // The centre is one radius above the ground, so any wheel size touches y = 0.
    const Vec3 c(0.0f, s.radius, z);
    const float r = s.radius;
    add(m, kit::tyre(r * 0.74f, r, s.width, 14, s.tyre), at(c));
    // The rim ends at 0.74 of the radius, exactly where the tyre begins, which leaves no gap.
    add(m, kit::tyre(r * 0.62f, r * 0.74f, s.width * 0.72f, 14, s.rim), at(c));
    if (s.solid) {
        add(m, shapes::wheel(r * 0.62f, s.width * 0.3f, 14, s.rim * Vec4(0.8f, 0.8f, 0.8f, 1)), at(c));
        add(m, shapes::wheel(r * 0.2f, s.width * 0.9f, 8, s.hub), at(c));
    } else if (s.spokes <= 0) {
        add(m, kit::tyre(r * 0.5f, r * 0.62f, s.width * 0.5f, 14, s.glow), at(c));
    } else {
        add(m, shapes::wheel(r * 0.17f, s.width * 0.9f, 8, s.hub), at(c));
        for (int i = 0; i < s.spokes; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(s.spokes) + 0.3f;
            const Vec3 dir(0.0f, std::sin(a), std::cos(a));
            // Spokes run from 0.14 to 0.66 of the radius, so their ends are buried in the hub
            // (0.17) and the rim (from 0.62).
            add(m, kit::strut(c + dir * (r * 0.14f), c + dir * (r * 0.66f), s.spokeThickness, s.rim));
        }
    }
    // Tests spokes and not solid, so a solid wheel with the default 5 spokes still gets a disc
    // unless brake is false.
    if (s.brake && s.spokes > 0)
        add(m, shapes::wheel(r * 0.45f, 0.02f, 12, kit::colors::chrome), at(c + Vec3(-s.width * 0.42f, 0, 0)));
}

void fork(Mesh& m, Vec3 axle, Vec3 head, float spread, float thickness, Vec4 color) {
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 o(side * spread, 0, 0);
        add(m, kit::strut(axle + o, head + o, thickness, color));
    }
    add(m, shapes::box({spread * 2.0f + thickness, thickness, thickness * 1.6f}, kit::colors::darkGrey), at(head));
}

void handlebar(Mesh& m, Vec3 centre, float halfWidth, Vec4 bar, Vec4 grips) {
    add(m, kit::strut(centre - Vec3(halfWidth, 0, 0), centre + Vec3(halfWidth, 0, 0), 0.035f, bar));
    for (float side : {-1.0f, 1.0f})
        add(m, shapes::box({0.1f, 0.05f, 0.05f}, grips), at(centre + Vec3(side * (halfWidth - 0.03f), 0, 0)));
}

void roundLamp(Mesh& m, Vec3 centre, float radius, bool facingForward, Vec4 shell, Vec4 glow) {
    const float dir = facingForward ? 1.0f : -1.0f;
    // Cylinder along z: the wheel shape turned a quarter about y.
    add(m, shapes::wheel(radius, radius * 0.9f, 12, shell), at(centre, {0, 90, 0}));
    // The shell's half depth is 0.45 of the radius; at 0.46 the glow disc's centre lies just
    // outside its face.
    add(m, shapes::wheel(radius * 0.8f, 0.04f, 12, glow), at(centre + Vec3(0, 0, dir * radius * 0.46f), {0, 90, 0}));
}

void exhaust(Mesh& m, Vec3 from, Vec3 to, float radius, Vec4 color) {
    add(m, kit::strut(from, to, radius * 1.2f, color));
    // The two ends must differ, because normalizing a zero vector gives no usable direction.
    const Vec3 d = glm::normalize(to - from);
    add(m, kit::strut(to - d * 0.35f, to, radius * 2.2f, color));
    // The black tip passes the muffler's end by 0.01, so it shows as the pipe's opening.
    add(m, kit::strut(to - d * 0.02f, to + d * 0.01f, radius * 1.4f, kit::colors::black));
}

} // namespace game::models::parts
