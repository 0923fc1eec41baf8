// The road, its markings and the ground of a floor tile: facing up, markings where the lanes
// are, ground covered once everywhere (no pinholes, no overlaps), tiles that join without a
// seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "game/models/TrackSurfaces.h"

namespace {

using eng::Vec3;
using eng::Vec4;
namespace models = game::models;

/// The surface seen from above at (x, z): how many triangles cover it and the colour of the
/// last one, interpolated.
struct Sample {
    int covers = 0;
    Vec4 color{0.0f};
};

Sample sampleAt(const eng::Mesh& m, float x, float z) {
    Sample s;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const std::uint32_t i[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
        const Vec3 a = m.positions[i[0]], b = m.positions[i[1]], c = m.positions[i[2]];
        const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (d == 0.0f) continue;
        const float wa = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
        const float wb = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
        const float wc = 1.0f - wa - wb;
        if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
        ++s.covers;
        s.color = m.colors[i[0]] * wa + m.colors[i[1]] * wb + m.colors[i[2]] * wc;
    }
    return s;
}

void expectFacingUp(const eng::Mesh& m, float height) {
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.colors.size(), m.positions.size());
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        // Front faces: (b - a) x (c - a) points out, here up.
        ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3 << " faces down";
    }
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        ASSERT_EQ(m.positions[i].y, height);
        ASSERT_EQ(m.normals[i], Vec3(0, 1, 0));
    }
}

bool white(Vec4 c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
bool asphalt(Vec4 c) { return c.r > 0.2f && c.r < 0.45f && std::abs(c.r - c.b) < 0.1f; }

/// The distinct colours of the vertices at (x, z), sorted.
std::vector<Vec4> tonesAt(const eng::Mesh& m, float x, float z) {
    std::vector<Vec4> out;
    for (std::size_t i = 0; i < m.positions.size(); ++i)
        if (std::abs(m.positions[i].x - x) < 1e-4f && std::abs(m.positions[i].z - z) < 1e-4f)
            out.push_back(m.colors[i]);
    const auto less = [](Vec4 a, Vec4 b) { return std::tie(a.r, a.g, a.b, a.a) < std::tie(b.r, b.g, b.b, b.a); };
    std::sort(out.begin(), out.end(), less);
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

/// Every place on one end of the tile has a twin with the same tones on the other end.
void expectSeamless(const eng::Mesh& m, float halfLength) {
    int onEnd = 0;
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        if (std::abs(m.positions[i].z + halfLength) > 1e-4f) continue;
        ++onEnd;
        const float x = m.positions[i].x;
        EXPECT_EQ(tonesAt(m, x, halfLength), tonesAt(m, x, -halfLength)) << "the colour jumps at the seam, x = " << x;
    }
    EXPECT_GT(onEnd, 4);
}

TEST(TrackSurfaces, TheRoadIsOneQuadWithLinesJustAboveItWhereTheLanesMeet) {
    const eng::MeshPtr road = models::roadSurface();
    expectFacingUp(*road, 0.0f);
    EXPECT_EQ(road->indices.size(), 6u * 5u) << "one full-width quad every 10 m";
    Vec3 lo, hi;
    road->bounds(lo, hi);
    EXPECT_EQ(lo, Vec3(-12, 0, -25));
    EXPECT_EQ(hi, Vec3(12, 0, 25));
    EXPECT_TRUE(asphalt(sampleAt(*road, 3.0f, 7.0f).color));

    const eng::MeshPtr paint = models::roadMarkings();
    expectFacingUp(*paint, models::kMarkingsLift);
    const struct {
        float x, z;
        bool painted;
        const char* what;
    } cases[] = {
        {0.05f, -22.3f, true, "centre line, dash"},   {0.05f, -17.0f, false, "centre line, gap"},
        {-6.1f, 18.6f, true, "left lane line, dash"}, {6.0f, 23.5f, false, "right lane line, gap"},
        {-11.2f, -17.3f, true, "left edge, solid"},   {11.35f, 24.9f, true, "right edge, solid"},
        {3.0f, -22.0f, false, "middle of a lane"},    {-11.8f, 0.0f, false, "beyond the edge line"},
    };
    for (const auto& c : cases) {
        const Sample s = sampleAt(*paint, c.x, c.z);
        EXPECT_EQ(s.covers, c.painted ? 1 : 0) << c.what;
        if (c.painted) {
            EXPECT_TRUE(white(s.color)) << c.what;
        }
    }
}

TEST(TrackSurfaces, TheDesertGroundCoversItsTileOnceAndJoinsTileToTile) {
    const eng::MeshPtr ground = models::groundTile(models::GroundLook::Dunes, 12.0f, 350.0f, 50.0f);
    expectFacingUp(*ground, 0.0f);
    // Off the grid lines (a point on a shared edge counts for both cells).
    for (float x = -349.9f; x < 350.0f; x += 0.77f)
        for (float z = -24.9f; z < 25.0f; z += 3.07f) ASSERT_EQ(sampleAt(*ground, x, z).covers, 1) << x << ", " << z;
    expectSeamless(*ground, 25.0f);
    EXPECT_NE(sampleAt(*ground, 40.0f, 0.0f).color, sampleAt(*ground, 150.0f, 0.0f).color) << "no bands";
}

TEST(TrackSurfaces, TheNightGroundIsLinesOfLightAlongTheTrackOnBothSides) {
    const eng::MeshPtr ground = models::groundTile(models::GroundLook::NeonGrid, 12.0f, 350.0f, 50.0f);
    expectFacingUp(*ground, 0.0f);
    int lit = 0;
    for (float x = 0.13f; x < 350.0f; x += 0.25f) {
        const Sample right = sampleAt(*ground, x, 3.1f);
        EXPECT_LE(right.covers, 1);
        lit += right.covers;
        if (right.covers) {
            EXPECT_TRUE(white(right.color));
        }
        // Along the whole tile, and mirrored on the left.
        EXPECT_EQ(sampleAt(*ground, -x, -24.9f).covers, right.covers) << x;
        EXPECT_EQ(sampleAt(*ground, x, 24.9f).covers, right.covers) << x;
    }
    EXPECT_GT(lit, 10);
    EXPECT_LT(lit, 100) << "lines, not a floor";
    EXPECT_EQ(sampleAt(*ground, 0.0f, 0.0f).covers, 0) << "nothing under the track";
}

} // namespace
