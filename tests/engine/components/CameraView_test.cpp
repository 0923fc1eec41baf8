// The ray from the active camera through a pointer position, the inverse of the view
// set-up: a world point projected to the screen and cast back lies on the ray.
#include <gtest/gtest.h>

#include "engine/components/Camera.h"
#include "engine/components/CameraView.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec2;
using eng::Vec3;

/// Distance from `p` to the half-line.
float distanceToRay(const eng::Ray& ray, Vec3 p) {
    const Vec3 d = glm::normalize(ray.direction);
    const Vec3 v = p - ray.origin;
    return glm::length(v - glm::dot(v, d) * d);
}

TEST(CameraView, PointerRayRoundTripsThroughTheScreen) {
    testing_support::Headless h;
    eng::Camera* camera = nullptr;
    h.load([&](eng::Scene& s) {
        eng::GameObject& o = s.create("Main Camera");
        o.transform().setPosition({3.0f, 12.0f, -9.0f});
        o.transform().setEulerAngles({50.0f, 20.0f, 0.0f});
        camera = &o.add<eng::Camera>();
        camera->fieldOfView = 55.0f;
    });
    ASSERT_EQ(eng::activeCamera(h.scene()), camera);
    const struct {
        eng::Screen screen;
        Vec3 world;
    } cases[] = {
        {{1280, 720}, {0, 0, 0}}, {{1280, 720}, {6, 0.5f, 8}}, {{800, 1200}, {-4, 2, 3}}, {{1920, 864}, {10, 0, 20}}};
    for (const auto& c : cases) {
        const Vec3 screen = eng::worldToScreenPoint(*camera, c.world, c.screen);
        ASSERT_GT(screen.z, 0.0f);
        const eng::Ray ray = eng::screenPointToRay(*camera, Vec2(screen), c.screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        EXPECT_LT(distanceToRay(ray, c.world), 1e-4f * std::max(1.0f, screen.z)) << c.world.x << "," << c.world.z;
        EXPECT_GT(glm::dot(c.world - ray.origin, ray.direction), 0.0f); // in front, not behind
    }
    // The screen's centre looks straight along the camera's forward axis.
    const eng::Ray centre = eng::screenPointToRay(*camera, {640, 360}, {1280, 720});
    EXPECT_LT(glm::length(centre.direction - camera->transform().forward()), 1e-5f);
    // Top-left pixel of the screen is up and to the left of the view.
    const eng::Ray corner = eng::screenPointToRay(*camera, {0, 0}, {1280, 720});
    const eng::Transform& t = camera->transform();
    EXPECT_LT(glm::dot(corner.direction, t.right()), 0.0f);
    EXPECT_GT(glm::dot(corner.direction, t.up()), 0.0f);
}

} // namespace
