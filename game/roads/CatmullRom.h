#pragma once
// Cubic Hermite segments with Catmull-Rom style end tangents: the point, its first
// derivative (tangent) and its second derivative (curvature) at a parameter t, 0 at the
// start and 1 at the end. t is not clamped.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"

namespace game::roads {

class CatmullRom {
public:
    /// Knot spacing of a spline; kept for callers that choose one.
    enum class Uniformity { Uniform = 0, Centripetal = 1, Chordal = 2 };

    /// Point on the segment from `start` to `end` with end tangents `tanPoint1`, `tanPoint2`.
    static eng::Vec3 Interpolate(eng::Vec3 start, eng::Vec3 end, eng::Vec3 tanPoint1, eng::Vec3 tanPoint2, float t);
    /// The same, and the first derivative written to `tangent`.
    static eng::Vec3 Interpolate(eng::Vec3 start, eng::Vec3 end, eng::Vec3 tanPoint1, eng::Vec3 tanPoint2, float t,
                                 eng::Vec3& tangent);
    /// The same, and the second derivative written to `curvature`.
    static eng::Vec3 Interpolate(eng::Vec3 start, eng::Vec3 end, eng::Vec3 tanPoint1, eng::Vec3 tanPoint2, float t,
                                 eng::Vec3& tangent, eng::Vec3& curvature);
    /// Knot values 0, t1, t2, t3 of four points: each step is the distance between
    /// neighbours raised to `alpha` (0 uniform, 0.5 centripetal, 1 chordal).
    static std::array<float, 4> GetNonuniformT(eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3, float alpha);

    // A four-point spline description (the sampling lives in CurveImplementation).
    std::array<eng::ObjectRef, 4> Points{};
    int CurveResolution = 20;
    std::vector<eng::Vec3> CurveCoordinates;
    std::vector<eng::Vec3> Tangents;
    bool ClosedLoop = false;
};

} // namespace game::roads
