#include "game/roads/RoadShape.h"

#include "game/roads/BezierCurve.h"
#include "game/roads/CurveImplementation.h"

namespace game::roads {

CentreLine centreLine(RoadKind kind, const std::vector<eng::Vec3>& nodes) {
    CentreLine c;
    if (nodes.size() < 2) return c;
    if (kind == RoadKind::Curve && nodes.size() > 2) {
        (void)CurveImplementation::Sample(nodes, kCurveSamples, false, c.points, c.tangents);
        return c;
    }
    // One section of the Bezier with its control halfway: both tangents are end - start.
    const eng::Vec3 a = nodes.front(), b = nodes.back(), mid = 0.5f * (a + b);
    for (const float t : {0.0f, 1.0f}) {
        c.points.push_back(BezierCurve::Interpolate(a, mid, b, t));
        c.tangents.push_back(2.0f * (1.0f - t) * (mid - a) + 2.0f * t * (b - mid));
    }
    return c;
}

float lineLength(const std::vector<eng::Vec3>& points) {
    float length = 0.0f;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::length(points[i] - points[i - 1]);
    return length;
}

} // namespace game::roads
