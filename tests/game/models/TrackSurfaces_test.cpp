// The road and ground surfaces of a floor tile: covered once everywhere they should be (no
// pinholes, no overlaps), facing up, markings where the lanes are, and tiles that join
// without a seam.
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

void expectFlatAndFacingUp(const eng::Mesh& m) {
    ASSERT_EQ(m.normals.size(), m.positions.size());
    ASSERT_EQ(m.colors.size(), m.positions.size());
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        // Front faces: (b - a) x (c - a) points out, here up.
        ASSERT_GT(glm::cross(b - a, c - a).y, 0.0f) << "triangle " << t / 3 << " faces down";
    }
    for (std::size_t i = 0; i < m.positions.size(); ++i) {
        ASSERT_EQ(m.positions[i].y, 0.0f);
        ASSERT_EQ(m.normals[i], Vec3(0, 1, 0));
    }
}

bool paint(Vec4 c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }
bool asphalt(Vec4 c) { return c.r > 0.2f && c.r < 0.45f && std::abs(c.r - c.b) < 0.1f; }

/// The distinct unpainted colours of the vertices at (x, z), sorted. Paint is one colour
/// (and a dash may start where a gap ends), so only the tones in between can jump.
std::vector<Vec4> tonesAt(const eng::Mesh& m, float x, float z) {
    std::vector<Vec4> out;
    for (std::size_t i = 0; i < m.positions.size(); ++i)
        if (std::abs(m.positions[i].x - x) < 1e-4f && std::abs(m.positions[i].z - z) < 1e-4f && !paint(m.colors[i]))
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

TEST(TrackSurfaces, TheRoadIsCoveredOnceWithLinesWhereTheLanesMeet) {
    const eng::MeshPtr road = models::roadSurface();
    expectFlatAndFacingUp(*road);
    Vec3 lo, hi;
    road->bounds(lo, hi);
    EXPECT_EQ(lo, Vec3(-12, 0, -25));
    EXPECT_EQ(hi, Vec3(12, 0, 25));
    // Off the grid lines (a point on a shared edge counts for both cells).
    for (float x = -11.99f; x < 12.0f; x += 0.173f)
        for (float z = -24.99f; z < 25.0f; z += 0.31f) ASSERT_EQ(sampleAt(*road, x, z).covers, 1) << x << ", " << z;

    const struct {
        float x, z;
        bool painted;
        const char* what;
    } cases[] = {
        {0.0f, -22.0f, true, "centre line, dash"},     {0.0f, -17.0f, false, "centre line, gap"},
        {-6.0f, 18.0f, true, "left lane line, dash"},  {6.0f, 23.5f, false, "right lane line, gap"},
        {-11.28f, -17.0f, true, "left edge, solid"},   {11.28f, 3.0f, true, "right edge, solid"},
        {3.0f, -22.0f, false, "middle of a lane"},     {-11.8f, 0.0f, false, "beyond the edge line"},
    };
    for (const auto& c : cases) {
        const Vec4 color = sampleAt(*road, c.x, c.z).color;
        EXPECT_EQ(paint(color), c.painted) << c.what;
        if (!c.painted) {
            EXPECT_TRUE(asphalt(color)) << c.what;
        }
    }
    expectSeamless(*road, 25.0f);
}

TEST(TrackSurfaces, TheGroundLiesBesideTheTrackOnBothSidesAndJoinsTileToTile) {
    for (models::GroundLook look : {models::GroundLook::Dunes, models::GroundLook::NeonGrid}) {
        SCOPED_TRACE(look == models::GroundLook::Dunes ? "dunes" : "neon grid");
        const eng::MeshPtr ground = models::groundBeside(look, 12.0f, 350.0f, 50.0f);
        expectFlatAndFacingUp(*ground);
        for (float x = -349.9f; x < 350.0f; x += 0.77f)
            for (float z = -24.9f; z < 25.0f; z += 3.07f) {
                const int expected = std::abs(x) > 12.0f ? 1 : 0;
                ASSERT_EQ(sampleAt(*ground, x, z).covers, expected) << x << ", " << z;
            }
        expectSeamless(*ground, 25.0f);
    }
}

TEST(TrackSurfaces, TheNightGroundIsDarkWithLinesOfLightAlongTheTrack) {
    const eng::MeshPtr ground = models::groundBeside(models::GroundLook::NeonGrid, 12.0f, 350.0f, 50.0f);
    int lit = 0, dark = 0;
    for (float x = 12.5f; x < 350.0f; x += 0.25f) {
        const Vec4 c = sampleAt(*ground, x, 3.0f).color;
        if (c.r > 0.9f) ++lit;
        else if (c.r < 0.2f) ++dark;
        // Lines run along the track: the colour does not change along z.
        EXPECT_NEAR(sampleAt(*ground, -x, -20.0f).color.r, c.r, 1e-4f) << x;
    }
    EXPECT_GT(lit, 8);
    EXPECT_GT(dark, 10 * lit);
}

} // namespace
