// The procedural models: built once and shared, well formed, faces pointing the way their
// normals say, and the sizes the scenes place them by.
#include <gtest/gtest.h>

#include "game/models/Models.h"

namespace {

using eng::Vec3;
namespace models = game::models;

// Checks the meshes handed out by the model functions as plain geometry, without drawing anything.
// expectWellFormed looks at the arrays and triangle winding of one mesh, while sizeOf reduces a
// mesh to the extent of its bounding box for comparison with expected sizes. Sharing is tested by
// calling a function twice and comparing the pointers. Bikes are fetched by index, 0 to 7, and
// held to common limits.
Vec3 sizeOf(const eng::Mesh& m) {
    Vec3 lo, hi;
    m.bounds(lo, hi);
    return hi - lo;
}

// A failed ASSERT leaves only this helper, so the caller goes on to the next model. The order
// matters: the null and array size checks come first because the loop relies on them when it
// indexes.
void expectWellFormed(const eng::MeshPtr& mesh, const std::string& name) {
    ASSERT_TRUE(mesh) << name;
    const eng::Mesh& m = *mesh;
    ASSERT_FALSE(m.indices.empty()) << name;
    ASSERT_EQ(m.normals.size(), m.positions.size()) << name;
    ASSERT_EQ(m.colors.size(), m.positions.size()) << name;
    ASSERT_EQ(m.indices.size() % 3, 0u) << name;
    int wrong = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        ASSERT_LT(m.indices[t + 2], m.positions.size()) << name;
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise. Corners
        // (0,0,0), (1,0,0), (0,1,0) give (0,0,1): a normal of +z passes, one of -z gives -1 and is
        // counted. Triangles without area give 0 and are counted too.
        wrong += glm::dot(glm::cross(b - a, c - a), m.normals[m.indices[t]]) <= 0.0f;
    }
    EXPECT_EQ(wrong, 0) << name << ": triangles wound against their normals (drawn inside out)";
}

TEST(Models, EveryModelIsWellFormedAndShared) {
    const std::pair<const char*, eng::MeshPtr (*)()> all[] = {
        {"rider", models::rider},         {"ragdoll", models::ragdoll}, {"train", models::trainCar},
        {"crate", models::crate},         {"barrier", models::barrier}, {"fire", models::fire},
        {"coin", models::coin},           {"disc", models::disc},       {"speed", models::speedPickup},
        {"magnet", models::magnetPickup}, {"tele", models::telePickup}, {"chaser", models::chaser},
        {"telegate", models::teleGate},
    };
    for (const auto& [name, make] : all) {
        expectWellFormed(make(), name);
        EXPECT_EQ(make(), make()) << name << " is built once";
    }
    for (int i = 0; i < 8; ++i) {
        expectWellFormed(models::bike(i), "bike " + std::to_string(i));
        EXPECT_EQ(models::bike(i), models::bike(i));
    }
}

TEST(Models, SizesMatchWhatTheScenesPlaceThemBy) {
    const struct {
        const char* name;
        eng::MeshPtr mesh;
        Vec3 size;
        float tolerance;
    } cases[] = {
        {"train", models::trainCar(), {3.2f, 3.8f, 18.0f}, 0.2f},
        {"crate", models::crate(), {2.5f, 2.5f, 2.5f}, 0.01f},
        {"barrier", models::barrier(), {4.0f, 1.5f, 1.0f}, 0.2f},
        {"fire", models::fire(), {2.5f, 2.0f, 2.5f}, 0.15f},
        {"coin", models::coin(), {1.0f, 1.0f, 0.15f}, 0.05f},
        {"disc", models::disc(), {1.4f, 0.12f, 1.4f}, 0.06f},
        {"speed", models::speedPickup(), {1.4f, 1.4f, 0.22f}, 0.1f},
        {"tele", models::telePickup(), {1.08f, 1.4f, 0.2f}, 0.1f},
        {"telegate", models::teleGate(), {6.0f, 6.0f, 1.2f}, 0.1f},
    };
    for (const auto& c : cases) {
        const Vec3 s = sizeOf(*c.mesh);
        // Axes 0, 1 and 2 are width, height and length, so the train may be 17.8 to 18.2 long.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(s[i], c.size[i], c.tolerance) << c.name << " axis " << i;
    }
    const Vec3 chaser = sizeOf(*models::chaser());
    EXPECT_GT(chaser.x, 2.4f);
    EXPECT_LT(chaser.x, 3.2f);
}

TEST(Models, BikesAreRideSizedOnTheGroundFacingForward) {
    for (int i = 0; i < 8; ++i) {
        const eng::Mesh& b = *models::bike(i);
        Vec3 lo, hi;
        b.bounds(lo, hi);
        EXPECT_NEAR(lo.y, 0.0f, 0.02f) << i;        // wheels on the ground
        EXPECT_NEAR(hi.z - lo.z, 2.2f, 0.45f) << i; // about 2.2 long
        EXPECT_NEAR(hi.y - lo.y, 1.2f, 0.3f) << i;  // about 1.2 high
        EXPECT_LT(hi.x - lo.x, 1.2f) << i;
        // The sum is twice the centre's x, so the centre may be at most 0.025 off.
        EXPECT_NEAR(hi.x + lo.x, 0.0f, 0.05f) << i; // centred across
        EXPECT_NEAR(models::riderMount(i).y, 0.0f, 0.15f) << i;
    }
    // An index past the bikes tested above gives a mount of exactly zero.
    EXPECT_EQ(models::riderMount(9), Vec3(0.0f));
}

} // namespace
