// The basic mesh builders: sizes, and faces that point outwards (a triangle (a, b, c) faces
// where (b - a) x (c - a) points; the renderer culls the other side).
#include <gtest/gtest.h>

#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/components/Shapes.h"

namespace {

using eng::Mesh;
using eng::Vec3;
namespace shapes = eng::shapes;

/// Every triangle's winding agrees with its corners' normals; with `closedAroundOrigin`
/// it also faces away from the origin.
void expectOutward(const Mesh& m, bool closedAroundOrigin, const char* name) {
    ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
    ASSERT_EQ(m.colors.size(), m.positions.size()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        const Vec3 face = glm::cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GT(glm::dot(face, m.normals[m.indices[t + k]]), 0.0f) << name << " tri " << t / 3;
        }
        if (closedAroundOrigin) {
            EXPECT_GT(glm::dot(face, (a + b + c) / 3.0f), 0.0f) << name << " tri " << t / 3;
        }
    }
}

void expectBounds(const Mesh& m, Vec3 lo, Vec3 hi, const char* name, float tolerance = 1e-4f) {
    Vec3 l, h;
    m.bounds(l, h);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(l[i], lo[i], tolerance) << name << " axis " << i;
        EXPECT_NEAR(h[i], hi[i], tolerance) << name << " axis " << i;
    }
}

TEST(Shapes, ClosedShapesFaceOutwardAndHaveTheirSize) {
    const eng::Vec4 red{1, 0, 0, 1};
    const Mesh box = shapes::box({2, 4, 6}, red);
    expectOutward(box, true, "box");
    expectBounds(box, {-1, -2, -3}, {1, 2, 3}, "box");
    EXPECT_EQ(box.indices.size(), 36u);
    EXPECT_EQ(box.colors.front(), red);

    const Mesh cyl = shapes::cylinder(1, 2, 8);
    expectOutward(cyl, true, "cylinder");
    expectBounds(cyl, {-1, -1, -1}, {1, 1, 1}, "cylinder");

    const Mesh wheel = shapes::wheel(0.5f, 0.2f, 10);
    expectOutward(wheel, true, "wheel");
    Vec3 lo, hi;
    wheel.bounds(lo, hi);
    EXPECT_NEAR(hi.x - lo.x, 0.2f, 1e-4f); // the axle runs along x
    EXPECT_NEAR(hi.y - lo.y, 1.0f, 1e-3f);

    const Mesh sphere = shapes::sphere(1.5f, 6, 10);
    expectOutward(sphere, true, "sphere");
    expectBounds(sphere, {-1.5f, -1.5f, -1.5f}, {1.5f, 1.5f, 1.5f}, "sphere", 0.1f); // polygonal

    // The cone stands on y = 0: test it around a point inside it.
    Mesh cone;
    cone.append(shapes::cone(1, 2, 8), glm::translate(eng::Mat4(1.0f), Vec3(0, -0.5f, 0)));
    expectOutward(cone, true, "cone");
}

TEST(Shapes, FlatShapesFaceTheirStatedWay) {
    const Mesh q = shapes::quad({4, 10}, eng::Vec4(1.0f), {2, 5});
    expectOutward(q, false, "quad");
    for (const Vec3& n : q.normals) EXPECT_EQ(n, Vec3(0, 1, 0));
    expectBounds(q, {-2, 0, -5}, {2, 0, 5}, "quad");
    float maxU = 0, maxV = 0;
    for (auto uv : q.uvs) maxU = std::max(maxU, uv.x), maxV = std::max(maxV, uv.y);
    EXPECT_EQ(maxU, 2.0f);
    EXPECT_EQ(maxV, 5.0f);

    for (float inner : {0.0f, 0.5f}) {
        const Mesh r = shapes::ring(inner, 1.0f, 12);
        expectOutward(r, false, "ring");
        for (const Vec3& n : r.normals) EXPECT_EQ(n, Vec3(0, 0, -1));
    }
}

TEST(Shapes, AppendingWithAMirrorKeepsFacesPointingOut) {
    Mesh m;
    m.append(shapes::box({1, 1, 1}), glm::scale(eng::Mat4(1.0f), Vec3(-1, 1, 1)));
    expectOutward(m, true, "mirrored box");
}

} // namespace
