#include "game/roads/RoadShape.h"

#include "game/roads/BezierCurve.h"
#include "game/roads/CatmullRom.h"

namespace game::roads {

namespace {

/// The open Catmull-Rom spline through `p`: inner tangents half the span of the neighbours,
/// end tangents the end chords, or along `leave` / `arrive` (as long as the chord).
CentreLine curveThrough(const std::vector<eng::Vec3>& p, std::optional<eng::Vec3> leave,
                        std::optional<eng::Vec3> arrive) {
    const std::size_t n = p.size();
    std::vector<eng::Vec3> m(n);
    for (std::size_t i = 1; i + 1 < n; ++i) m[i] = 0.5f * (p[i + 1] - p[i - 1]);
    m[0] = leave ? *leave * glm::length(p[1] - p[0]) : p[1] - p[0];
    m[n - 1] = arrive ? *arrive * glm::length(p[n - 1] - p[n - 2]) : p[n - 1] - p[n - 2];
    CentreLine c;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const bool last = i + 2 == n;
        const float step = 1.0f / static_cast<float>(last ? kCurveSamples - 1 : kCurveSamples);
        for (int j = 0; j < kCurveSamples; ++j) {
            eng::Vec3 tangent(0.0f);
            c.points.push_back(
                CatmullRom::Interpolate(p[i], p[i + 1], m[i], m[i + 1], static_cast<float>(j) * step, tangent));
            c.tangents.push_back(tangent);
        }
    }
    return c;
}

} // namespace

CentreLine centreLine(RoadKind kind, const std::vector<eng::Vec3>& nodes, std::optional<eng::Vec3> leave,
                      std::optional<eng::Vec3> arrive) {
    CentreLine c;
    if (nodes.size() < 2) return c;
    if (kind == RoadKind::Curve && nodes.size() > 2) return curveThrough(nodes, leave, arrive);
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
