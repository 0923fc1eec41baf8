#pragma once
// A headless scene with a navigation mesh built from boxes, and agents placed on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "tests/support/Headless.h"

namespace eng::test {

class NavTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.load([](Scene&) {});
    }

    Scene& scene() { return h.scene(); }
    NavigationWorld& nav() { return scene().navigation(); }
    void frames(int n) { h.run(n); }

    /// A floor box whose top is at y = 0.
    void floor(Vec3 center, Vec3 size) {
        geometry.addBox(Mat4(1.0f), center - Vec3(0, 0.5f, 0), Vec3(size.x, 1, size.z), NavSurface::Walkable);
    }
    /// A block standing on the floor.
    void block(Vec3 center, Vec3 size) {
        geometry.addBox(Mat4(1.0f), center + Vec3(0, size.y * 0.5f, 0), size, NavSurface::Obstacle);
    }
    void build() { ASSERT_TRUE(nav().build(geometry)) << nav().error(); }

    NavAgent& agent(Vec3 at, float speed = 6.0f) {
        GameObject& o = scene().create("agent" + std::to_string(++agents));
        o.transform().setPosition(at);
        NavAgent& a = o.add<NavAgent>();
        a.speed = speed;
        a.acceleration = 40.0f;
        return a;
    }
    static Vec3 at(const NavAgent& a) { return a.object().transform().position(); }
    static float flatDistance(Vec3 a, Vec3 b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

    testing_support::Headless h;
    NavGeometry geometry;
    int agents = 0;
};

} // namespace eng::test
