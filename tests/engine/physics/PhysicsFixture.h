/*
 * SetUp loads an empty scene, then a test fills it through box and sphere and steps the engine by
 * hand with frames. Contacts are told while a frame runs, so a test moves things, runs a frame and
 * then reads the recorder's lists.
 */
#pragma once
// A headless engine with one empty scene, and a behaviour that records contacts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/MeshVolume.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereVolume.h"
#include "engine/store/MemoryStore.h"

namespace eng::test {

/// Records the names of the objects it touched, in order.
struct ContactRecorder : Behaviour {
    // Names are copied, so an entry stays readable after the object it names is destroyed.
    std::vector<std::string> triggers;
    std::vector<std::string> collisions;
    void onTriggerEnter(GameObject& o) override { triggers.push_back(o.name()); }
    void onCollisionEnter(GameObject& o) override { collisions.push_back(o.name()); }
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.registerScene(0, "test", [](Scene&) {});
        ASSERT_TRUE(engine.loadSceneNow(0));
    }

    Scene& scene() { return *engine.scene(); }
    PhysicsWorld& physics() { return scene().physics(); }
    void frames(int n = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }

    // The size is the full edge length: Vec3(2) at z = 5 spans z = 4 to 6.
    GameObject& box(const std::string& name, Vec3 at, Vec3 size, bool trigger = false) {
        GameObject& o = scene().create(name);
        o.transform().setPosition(at);
        o.add<BoxVolume>(size).setTrigger(trigger);
        return o;
    }
    GameObject& sphere(const std::string& name, Vec3 at, float radius, bool trigger = false) {
        GameObject& o = scene().create(name);
        o.transform().setPosition(at);
        o.add<SphereVolume>(radius).setTrigger(trigger);
        return o;
    }

    // Must stay above the engine, which is built from a reference to it; members are initialised
    // in declaration order.
    MemoryStore store;
    Engine engine{store};
};

} // namespace eng::test
