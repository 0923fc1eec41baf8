// Curve evaluation: Hermite segments, the quadratic Bezier and the sampled spline.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/roads/BezierCurve.h"
#include "game/roads/CatmullRom.h"
#include "game/roads/CurveImplementation.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec3;
using game::roads::BezierCurve;
using game::roads::CatmullRom;
using game::roads::CurveImplementation;

// Compares by distance, strictly below `eps`, and prints `a` on failure.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-5f) {
    EXPECT_LT(glm::length(a - b), eps) << a.x << "," << a.y << "," << a.z;
}

TEST(Curves, HermiteEndsAndDerivatives) {
    const Vec3 p0(1, 2, 3), p1(4, 0, 8), m0(1, 1, 0), m1(0, -2, 5);
    Vec3 tangent, curvature;
    expectNear(CatmullRom::Interpolate(p0, p1, m0, m1, 0.0f, tangent, curvature), p0);
    expectNear(tangent, m0);
    // The second derivative of the Hermite form at t = 0. With these inputs it is (14, -12, 20);
    // for x, -6 * 1 - 4 * 1 + 6 * 4 - 2 * 0 = 14.
    expectNear(curvature, -6.0f * p0 - 4.0f * m0 + 6.0f * p1 - 2.0f * m1);
    expectNear(CatmullRom::Interpolate(p0, p1, m0, m1, 1.0f, tangent), p1);
    expectNear(tangent, m1);
    // The derivative matches a finite difference in the middle.
    const float t = 0.37f, h = 1e-3f;
    CatmullRom::Interpolate(p0, p1, m0, m1, t, tangent);
    // A central difference: its error shrinks with the square of `h`, but dividing by 2h = 0.002
    // magnifies float rounding, which is why the check below takes a looser tolerance.
    const Vec3 slope =
        (CatmullRom::Interpolate(p0, p1, m0, m1, t + h) - CatmullRom::Interpolate(p0, p1, m0, m1, t - h)) / (2 * h);
    expectNear(tangent, slope, 1e-2f);
}

TEST(Curves, BezierAndItsPoints) {
    const Vec3 s(0, 0, 0), c(4, 2, 0), e(8, 0, 4);
    // The weights at the middle are 1/4, 1/2 and 1/4, giving (6, 1, 1): the curve is pulled
    // towards `c` without reaching it.
    expectNear(BezierCurve::Interpolate(s, c, e, 0.5f), 0.25f * s + 0.5f * c + 0.25f * e);
    const auto points = BezierCurve::GetCurvePoints(s, c, e, 4);
    // The resolution counts steps, not points: 4 steps have 5 points, both ends included.
    ASSERT_EQ(points.size(), 5u);
    expectNear(points.front(), s);
    expectNear(points.back(), e);
    for (int bad : {0, -3}) {
        try {
            (void)BezierCurve::GetCurvePoints(s, c, e, bad);
            // Reached only when nothing was thrown; a different exception type would escape the
            // catch and fail the test as well.
            ADD_FAILURE() << "no error for resolution " << bad;
        } catch (const std::invalid_argument& err) {
            EXPECT_STREQ(err.what(), "Please provide a positive, non-zero resolution.");
        }
    }
    // Each knot adds the distance between neighbours raised to 0.5. The distances 4, 3 and 1 add
    // 2, sqrt(3) and 1, so the last knot is about 4.732.
    const auto knots = CatmullRom::GetNonuniformT({0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {4, 3, 1}, 0.5f);
    EXPECT_FLOAT_EQ(knots[0], 0.0f);
    EXPECT_FLOAT_EQ(knots[1], 2.0f);
    EXPECT_FLOAT_EQ(knots[3], 2.0f + std::sqrt(3.0f) + 1.0f);
}

TEST(Curves, TwoPointsOpenSampleEvenlyToTheLastPoint) {
    std::vector<Vec3> coords, tangents;
    const Vec3 p0(0, 0, 0), p1(9, 0, 0);
    // Unlike the Bezier points, the resolution here counts samples: 10 samples have 9 steps, and
    // over 9 units each step moves x by 1.
    ASSERT_TRUE(CurveImplementation::Sample({p0, p1}, 10, false, coords, tangents));
    ASSERT_EQ(coords.size(), 10u);
    for (std::size_t k = 0; k < coords.size(); ++k) {
        expectNear(coords[k], Vec3(static_cast<float>(k), 0, 0), 1e-4f); // step 1/(R - 1)
        expectNear(tangents[k], p1 - p0, 1e-4f);
    }
    // Exact on purpose: the last sample must be the end point itself, without rounding drift.
    EXPECT_EQ(coords.back(), p1);
}

TEST(Curves, LoopsAndSmallPointLists) {
    std::vector<Vec3> coords, tangents;
    const Vec3 a(2, 1, 3);
    // A closed single point is a segment from the point to itself, so all six samples coincide.
    ASSERT_TRUE(CurveImplementation::Sample({a}, 6, true, coords, tangents));
    ASSERT_EQ(coords.size(), 6u);
    for (const Vec3& c : coords) expectNear(c, a);
    const std::vector<Vec3> tri = {{0, 0, 0}, {10, 0, 0}, {5, 0, 8}};
    ASSERT_TRUE(CurveImplementation::Sample(tri, 5, true, coords, tangents));
    // Closing the loop gives three points three segments of 5 samples, so segment s begins at
    // index 5 * s.
    ASSERT_EQ(coords.size(), 15u);
    expectNear(coords[0], tri[0]);
    expectNear(coords[5], tri[1]);
    expectNear(coords[10], tri[2]);
    expectNear(coords[14], tri[0]); // the closing segment ends exactly on the first point
    // An open single point has no segment. That counts as success with no samples, and the 15 from
    // the previous call must be cleared.
    ASSERT_TRUE(CurveImplementation::Sample({a}, 6, false, coords, tangents));
    EXPECT_TRUE(coords.empty());
}

TEST(Curves, UnusableSetUpsSampleNothingAndSayItOnce) {
    // No points, a resolution of 1 (whose step 1/(R - 1) would divide by zero) both open and
    // closed, and a negative resolution.
    const struct {
        int points;
        int resolution;
        bool closed;
    } cases[] = {{0, 10, false}, {3, 1, false}, {3, 1, true}, {2, -4, false}};
    for (const auto& c : cases) {
        testing_support::Headless h;
        CurveImplementation* curve = nullptr;
        h.load([&](eng::Scene& s) {
            curve = &s.create("Spline").add<CurveImplementation>();
            for (int i = 0; i < c.points; ++i) {
                eng::GameObject& p = s.create("P" + std::to_string(i));
                p.transform().setPosition({static_cast<float>(i), 0, 0});
                curve->Points.emplace_back(&p);
            }
            curve->CurveResolution = c.resolution;
            curve->ClosedLoop = c.closed;
        });
        // Several frames, so a message repeated each frame would push the log count above 1.
        h.run(3);
        EXPECT_TRUE(curve->CurveCoordinates.empty());
        EXPECT_TRUE(curve->Tangents.empty());
        EXPECT_EQ(h.engine.log().captured().size(), 1u) << c.points << " points, resolution " << c.resolution;
    }
}

TEST(Curves, SplineFollowsMovedPointsAndDrawsItsSamples) {
    testing_support::Headless h;
    CurveImplementation* curve = nullptr;
    eng::GameObject* last = nullptr;
    h.load([&](eng::Scene& s) {
        s.renderSettings.debugDrawing = true;
        curve = &s.create("Spline").add<CurveImplementation>();
        for (int i = 0; i < 3; ++i) {
            last = &s.create("P");
            last->transform().setPosition({0, 0, 4.0f * static_cast<float>(i)});
            curve->Points.emplace_back(last);
        }
    });
    h.run(1);
    // Three open points make two segments; the resolution is left at its default, which yields 10
    // samples for each.
    ASSERT_EQ(curve->CurveCoordinates.size(), 20u);
    EXPECT_EQ(curve->CurveCoordinates.back(), Vec3(0, 0, 8));
    EXPECT_EQ(h.engine.debugDraw().count(eng::DebugShape::Kind::WireCube), 20u);
    // Moved after the first sampling: the next frame must read the positions again instead of
    // keeping the old curve.
    last->transform().setPosition({3, 0, 8});
    h.run(1);
    EXPECT_EQ(curve->CurveCoordinates.back(), Vec3(3, 0, 8));
}

} // namespace
