// Rigid bodies: gravity, landing, forces and torques, kinematic bodies, time scale.
#include "PhysicsFixture.h"
#include "engine/core/Time.h"

namespace eng::test {
namespace {

class RigidBodyTest : public PhysicsTest {
protected:
    GameObject& crate(Vec3 at) {
        GameObject& o = box("crate", at, Vec3(1));
        body = &o.add<RigidBody>();
        rec = &o.add<ContactRecorder>();
        return o;
    }
    RigidBody* body = nullptr;
    ContactRecorder* rec = nullptr;
};

TEST_F(RigidBodyTest, FallsUnderGravityInFixedSteps) {
    GameObject& c = crate(Vec3(0, 100, 0));
    frames(60); // 1 s in 0.02 s steps: 50 steps
    const float t = 50 * 0.02f;
    EXPECT_NEAR(body->velocity().y, -9.81f * t, 0.01f);
    // Semi-implicit Euler: drop = g h^2 n(n+1)/2.
    EXPECT_NEAR(c.transform().position().y, 100.0f - 9.81f * 0.02f * 0.02f * 50 * 51 / 2, 0.01f);
    EXPECT_TRUE(c.get<BoxVolume>()->isMoving());
}

TEST_F(RigidBodyTest, GravityIsTheWorldsAndCanBeSwitchedOffPerBody) {
    GameObject& c = crate(Vec3(0, 10, 0));
    physics().setGravity(Vec3(0, 0, 5));
    frames(30);
    EXPECT_NEAR(c.transform().position().y, 10.0f, 1e-4f);
    EXPECT_GT(c.transform().position().z, 0.5f);
    body->useGravity = false;
    const Vec3 v = body->velocity();
    frames(30);
    EXPECT_NEAR(body->velocity().z, v.z, 1e-4f);
}

TEST_F(RigidBodyTest, LandsOnTheFloorWithOneCollisionAndStays) {
    box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    GameObject& c = crate(Vec3(0, 3, 0));
    frames(180);
    EXPECT_NEAR(c.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 0.05f);
    EXPECT_EQ(rec->collisions, std::vector<std::string>{"floor"});
}

TEST_F(RigidBodyTest, CratesStackAndEachHearsOfTheOther) {
    box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 20));
    GameObject& low = crate(Vec3(0, 0.6f, 0));
    ContactRecorder& lowRec = *rec;
    low.setName("low");
    GameObject& high = crate(Vec3(0.2f, 2.0f, 0));
    high.setName("high");
    body->mass = 5.0f;
    frames(180);
    EXPECT_NEAR(low.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(high.transform().position().y, 1.5f, 0.05f);
    EXPECT_EQ(lowRec.collisions, (std::vector<std::string>{"floor", "high"}));
    EXPECT_EQ(rec->collisions, std::vector<std::string>{"low"});
}

TEST_F(RigidBodyTest, MomentumPassesBetweenBodies) {
    GameObject& target = crate(Vec3(0, 0, 3));
    body->useGravity = false;
    GameObject& ball = sphere("ball", Vec3(0), 0.5f);
    auto& rb = ball.add<RigidBody>();
    rb.useGravity = false;
    frames(1);
    rb.setVelocity(Vec3(0, 0, 5));
    frames(60);
    // Equal masses, no bounce: they share the momentum (the volumes ride along and do
    // not push as if they were walls).
    EXPECT_NEAR(rb.velocity().z + body->velocity().z, 5.0f, 0.1f);
    EXPECT_GT(body->velocity().z, 2.0f);
    EXPECT_GT(target.transform().position().z, 4.2f);
}

TEST_F(RigidBodyTest, ForceModesScaleWithMassAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected; // velocity gained from a push of 10 on mass 2
    };
    for (const Case c : {Case{ForceMode::Force, 10.0f / 2 * 0.02f}, Case{ForceMode::Impulse, 5.0f},
                         Case{ForceMode::VelocityChange, 10.0f}}) {
        SetUp();
        crate(Vec3(0, 10, 0));
        body->useGravity = false;
        body->mass = 2.0f;
        frames(1);
        body->addForce(Vec3(10, 0, 0), c.mode);
        frames(3); // a Force acts for one step only
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-4f);
    }
}

TEST_F(RigidBodyTest, AddTorqueSpinsIt) {
    GameObject& c = crate(Vec3(0, 10, 0));
    body->useGravity = false;
    body->angularDrag = 0.0f;
    frames(1);
    body->addTorque(Vec3(0, 1, 0)); // a torque over one step of 0.02 s
    frames(3);
    EXPECT_NEAR(body->angularVelocity().y, 1.0f / (1.0f / 6.0f) * 0.02f, 1e-3f); // unit cube: I = 1/6
    body->setAngularVelocity(Vec3(0));
    body->addTorque(Vec3(0, 2, 0), ForceMode::Impulse);
    const float w = body->angularVelocity().y;
    EXPECT_NEAR(w, 2.0f / (1.0f / 6.0f), 0.01f);
    frames(30);
    EXPECT_NEAR(body->angularVelocity().y, w, 1e-3f);
    const Vec3 e = c.transform().eulerAngles();
    EXPECT_GT(std::abs(e.y - 0.0f), 1.0f); // it turned
    EXPECT_NEAR(c.transform().position().y, 10.0f, 1e-4f);

    body->angularDrag = 5.0f;
    frames(60); // 50 steps of (1 - 5 x 0.02)
    EXPECT_NEAR(body->angularVelocity().y, w * std::pow(0.9f, 50.0f), 1e-3f);
}

TEST_F(RigidBodyTest, NothingMovesWhileTimeIsStopped) {
    GameObject& c = crate(Vec3(0, 10, 0));
    frames(5);
    const Vec3 p = c.transform().position();
    engine.time().timeScale = 0.0f;
    frames(30);
    EXPECT_EQ(c.transform().position(), p);
    engine.time().timeScale = 1.0f;
    frames(5);
    EXPECT_LT(c.transform().position().y, p.y);
}

TEST_F(RigidBodyTest, KinematicBodyFollowsItsObjectAndPushes) {
    GameObject& ball = sphere("ball", Vec3(0, 0.5f, 3), 0.5f);
    auto& rb = ball.add<RigidBody>();
    rb.useGravity = false;
    GameObject& pusher = crate(Vec3(0, 0.5f, 0));
    body->isKinematic = true;
    frames(2);
    EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-5f); // no gravity on a kinematic body
    for (int i = 0; i < 60; ++i) {
        pusher.transform().translate(Vec3(0, 0, 0.1f));
        frames(1);
    }
    EXPECT_GT(ball.transform().position().z, pusher.transform().position().z + 0.9f);
    EXPECT_GT(rb.velocity().z, 5.0f); // about the pusher's 6 units/s
    ASSERT_FALSE(rec->collisions.empty());
    EXPECT_EQ(rec->collisions.front(), "ball");
}

TEST_F(RigidBodyTest, TeleportKeepsVelocity) {
    GameObject& c = crate(Vec3(0, 10, 0));
    frames(10);
    const float vy = body->velocity().y;
    c.transform().setPosition(Vec3(50, 10, 0));
    frames(1);
    EXPECT_NEAR(c.transform().position().x, 50.0f, 1e-4f);
    EXPECT_LT(body->velocity().y, vy);
}

TEST_F(RigidBodyTest, DestroyingABodyMidFlight) {
    GameObject& c = crate(Vec3(0, 10, 0));
    crate(Vec3(3, 10, 0));
    frames(5);
    scene().destroy(c);
    frames(10);
    EXPECT_EQ(scene().objectCount(), 1u);
    EXPECT_EQ(physics().stats().bodiesInWorld, 2u); // the other crate's body and volume
}

} // namespace
} // namespace eng::test

namespace eng::test {
namespace {

class RigidBodyLocksTest : public RigidBodyTest {};

// A crate landing on one corner of a step tumbles; with its rotation frozen it lands level
// and keeps exactly the rotation it was given, whatever the contacts and torques.
TEST_F(RigidBodyLocksTest, FrozenRotationIgnoresContactsAndTorques) {
    for (const bool frozen : {false, true}) {
        SetUp();
        box("step", Vec3(1.0f, -0.5f, 0), Vec3(2, 1, 2)); // the crate hangs half over its edge
        GameObject& c = crate(Vec3(0, 1.5f, 0));
        c.transform().setEulerAngles(Vec3(0, 20, 0));
        const Quat given = c.transform().rotation();
        body->freezeRotation = frozen;
        body->addTorque(Vec3(3, 0, 3), ForceMode::Impulse);
        frames(120);
        const float turned = glm::angle(c.transform().rotation() * glm::inverse(given));
        if (frozen) {
            EXPECT_NEAR(turned, 0.0f, 1e-4f);
            EXPECT_EQ(body->angularVelocity(), Vec3(0));
        } else {
            EXPECT_GT(turned, 0.3f) << "the unfrozen crate should tumble off the edge";
        }
    }
}

// A crash disables the rider's only volume and pushes it once: its body, now without a
// shape, keeps a finite placement and takes the push.
TEST_F(RigidBodyLocksTest, BodyWhoseOnlyVolumeIsDisabledStaysFiniteAndTakesAForce) {
    box("floor", Vec3(0, -0.5f, 0), Vec3(20, 1, 200));
    GameObject& c = crate(Vec3(0, 0.5f, 0));
    body->freezeRotation = true;
    frames(10);
    c.get<BoxVolume>()->setEnabled(false);
    body->addForce(Vec3(0, 0, 800));
    frames(30);
    const Vec3 p = c.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << p.x << " " << p.y << " " << p.z;
    EXPECT_NEAR(body->velocity().z, 800.0f * 0.02f, 1e-3f); // one step of force on mass 1
    EXPECT_GT(p.z, 1.0f);
    EXPECT_LT(p.y, 0.0f); // nothing holds it up any more
    const Quat q = c.transform().rotation();
    EXPECT_TRUE(std::isfinite(q.w) && std::isfinite(q.x));
}

} // namespace
} // namespace eng::test
