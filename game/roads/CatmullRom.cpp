/*
 * Evaluates cubic Hermite segments, with each longer overload adding one derivative and passing
 * the rest on to the shorter one, so the point formula exists once.
 */
#include "game/roads/CatmullRom.h"

#include <cmath>

namespace game::roads {

using eng::Vec3;

Vec3 CatmullRom::Interpolate(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t) {
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 the weights leave only start, at t = 1 only end, so segments sharing a point meet
    // there.
    return (2 * t3 - 3 * t2 + 1) * start + (t3 - 2 * t2 + t) * tanPoint1 + (-2 * t3 + 3 * t2) * end +
           (t3 - t2) * tanPoint2;
}

Vec3 CatmullRom::Interpolate(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t, Vec3& tangent) {
    const float t2 = t * t;
    tangent = (6 * t2 - 6 * t) * start + (3 * t2 - 4 * t + 1) * tanPoint1 + (6 * t - 6 * t2) * end +
              (3 * t2 - 2 * t) * tanPoint2;
    return Interpolate(start, end, tanPoint1, tanPoint2, t);
}

Vec3 CatmullRom::Interpolate(Vec3 start, Vec3 end, Vec3 tanPoint1, Vec3 tanPoint2, float t, Vec3& tangent,
                             Vec3& curvature) {
    curvature = (12 * t - 6) * start + (6 * t - 4) * tanPoint1 + (6 - 12 * t) * end + (6 * t - 2) * tanPoint2;
    return Interpolate(start, end, tanPoint1, tanPoint2, t, tangent);
}

std::array<float, 4> CatmullRom::GetNonuniformT(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float alpha) {
    const Vec3 p[4] = {p0, p1, p2, p3};
    std::array<float, 4> knots{0.0f, 0.0f, 0.0f, 0.0f};
    // Knots accumulate: with alpha 0.5, neighbours 4 apart add 2. Coincident neighbours add
    // nothing when alpha is above 0.
    for (int i = 1; i < 4; ++i) knots[i] = knots[i - 1] + std::pow(glm::length(p[i] - p[i - 1]), alpha);
    return knots;
}

} // namespace game::roads
