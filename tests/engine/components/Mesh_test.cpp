// Mesh normals recomputed from the triangles: area-weighted, smooth over shared vertices.
#include <gtest/gtest.h>

#include "engine/components/Mesh.h"

namespace {

using eng::Vec3;

TEST(MeshNormals, SmoothOverSharedVerticesWeightedByArea) {
    eng::Mesh m;
    // A roof: two faces sharing the ridge (vertices 0, 1); the right face is twice as wide.
    m.positions = {{0, 1, 0}, {0, 1, 1}, {-1, 0, 0}, {-1, 0, 1}, {2, -1, 0}, {2, -1, 1}};
    m.indices = {0, 2, 1, 1, 2, 3, 0, 1, 4, 1, 5, 4};
    const auto v0 = m.version;
    m.recalculateNormals();
    ASSERT_EQ(m.normals.size(), 6u);
    EXPECT_EQ(m.version, v0 + 1);
    // Eaves keep their own face's normal.
    EXPECT_LT(glm::length(m.normals[2] - glm::normalize(Vec3(-1, 1, 0))), 1e-5f);
    EXPECT_LT(glm::length(m.normals[4] - glm::normalize(Vec3(1, 1, 0))), 1e-5f);
    // The ridge leans towards the bigger face: sum of (-1, 1, 0) * 1 and (2, 2, 0) * 1 (scaled by areas).
    const Vec3 ridge = glm::normalize(Vec3(-1, 1, 0) * 2.0f + Vec3(2, 2, 0) * 2.0f);
    EXPECT_LT(glm::length(m.normals[0] - ridge), 1e-5f);
    EXPECT_GT(m.normals[0].x, 0.0f);
}

TEST(MeshNormals, DegenerateAndBrokenTrianglesLeaveZeroNormals) {
    eng::Mesh m;
    m.positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {5, 5, 5}};
    m.indices = {0, 1, 2, 0, 1, 9}; // a sliver with no area, and an index out of range
    m.recalculateNormals();
    ASSERT_EQ(m.normals.size(), 4u);
    for (const Vec3& n : m.normals) EXPECT_EQ(n, Vec3(0.0f));
}

} // namespace
