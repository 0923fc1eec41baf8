#pragma once
// The quadratic Bezier curve the road strips follow: start, one control point, end.
#include <vector>

#include "engine/core/Math.h"

namespace game::roads {

class BezierCurve {
public:
    /// (1 - t)^2 start + 2 (1 - t) t control + t^2 end.
    static eng::Vec3 Interpolate(eng::Vec3 start, eng::Vec3 control, eng::Vec3 end, float t);
    /// `resolution` + 1 points at t = 0, 1/resolution, ..., 1. Throws std::invalid_argument
    /// ("Please provide a positive, non-zero resolution.") for a resolution of 0 or less.
    static std::vector<eng::Vec3> GetCurvePoints(eng::Vec3 start, eng::Vec3 control, eng::Vec3 end, int resolution);

    // One curve's description; the static operations do not read it.
    eng::Vec3 startPoint{0.0f};
    eng::Vec3 endPoint{0.0f};
    eng::Vec3 controlPoint{0.0f};
    std::vector<eng::Vec3> curveNodes;
    int resolution = 0;
    float curveWidth = 0.0f;
};

} // namespace game::roads
