/*
 * Evaluates a quadratic Bezier curve at one parameter, or at evenly spaced parameters with both
 * ends included.
 */
#include "game/roads/BezierCurve.h"

#include <stdexcept>

namespace game::roads {

using eng::Vec3;

Vec3 BezierCurve::Interpolate(Vec3 start, Vec3 control, Vec3 end, float t) {
    const float u = 1.0f - t;
    return u * u * start + 2.0f * u * t * control + t * t * end;
}

std::vector<Vec3> BezierCurve::GetCurvePoints(Vec3 start, Vec3 control, Vec3 end, int resolution) {
    // Rejecting 0 here also keeps the division by resolution below valid.
    if (resolution <= 0) throw std::invalid_argument("Please provide a positive, non-zero resolution.");
    std::vector<Vec3> points;
    // Both ends count: resolution 4 gives five points, at t = 0, 0.25, 0.5, 0.75 and 1.
    points.reserve(static_cast<std::size_t>(resolution) + 1);
    for (int i = 0; i <= resolution; ++i)
        points.push_back(Interpolate(start, control, end, static_cast<float>(i) / static_cast<float>(resolution)));
    return points;
}

} // namespace game::roads
