// The character mover: ground, walls, seams between floor boxes, obstacles, steps,
// triggers on the way and its own parts.
#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/core/Time.h"

namespace eng::test {
namespace {

/// Moves its object's mover every frame: forward speed plus a steady push down.
struct Driver : Behaviour {
    Vec3 velocity{0.0f};
    float gravity = 20.0f;
    bool everSides = false;
    void update() override {
        CharacterMover* m = object().get<CharacterMover>();
        const CollisionFlags f = m->move((velocity + Vec3(0, -gravity, 0)) * time().deltaTime);
        everSides = everSides || any(f & CollisionFlags::Sides);
    }
};

class MoverTest : public PhysicsTest {
protected:
    /// A rider standing with its feet at `feet` (capsule 2 high, radius 0.5).
    GameObject& rider(Vec3 feet, float stepOffset = 0.3f) {
        GameObject& o = scene().create("rider");
        o.transform().setPosition(feet + Vec3(0, 1, 0));
        CharacterMover& m = o.add<CharacterMover>();
        m.stepOffset = stepOffset;
        rec = &o.add<ContactRecorder>();
        return o;
    }
    /// Floor boxes 10 long and 1 thick, top at y = 0, laid end to end from z = 0.
    void floor(int count, float jitter = 0.0f) {
        for (int i = 0; i < count; ++i) {
            const float top = (i % 2 ? jitter : -jitter);
            box("floor" + std::to_string(i), Vec3(0, top - 0.5f, 5.0f + 10.0f * static_cast<float>(i)), Vec3(8, 1, 10));
        }
    }
    CharacterMover& moverOf(GameObject& o) { return *o.get<CharacterMover>(); }
    ContactRecorder* rec = nullptr;
};

TEST_F(MoverTest, FallsUntilGroundedThenRestsASkinAbove) {
    floor(1);
    GameObject& r = rider(Vec3(0, 2, 5));
    CharacterMover& m = moverOf(r);
    m.move(Vec3(0, -1, 0));
    EXPECT_FALSE(m.isGrounded());
    EXPECT_NEAR(r.transform().position().y, 2.0f, 1e-4f);
    for (int i = 0; i < 3; ++i) m.move(Vec3(0, -1, 0));
    EXPECT_TRUE(m.isGrounded());
    EXPECT_TRUE(any(m.collisionFlags() & CollisionFlags::Below));
    EXPECT_NEAR(r.transform().position().y, 1.0f + m.skinWidth, 0.01f);
    // Standing still with no push down is not grounded; pushing again is.
    m.move(Vec3(0));
    EXPECT_FALSE(m.isGrounded());
    m.move(Vec3(0, -0.01f, 0));
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(r.transform().position().y, 1.0f + m.skinWidth, 0.01f);
}

TEST_F(MoverTest, SlidesAlongAWall) {
    floor(3);
    box("wall", Vec3(2, 1, 15), Vec3(1, 4, 30)); // face at x = 1.5
    GameObject& r = rider(Vec3(0, 0, 2));
    CharacterMover& m = moverOf(r);
    for (int i = 0; i < 10; ++i) m.move(Vec3(0.5f, -0.1f, 0.5f));
    const Vec3 p = r.transform().position();
    EXPECT_NEAR(p.x, 1.5f - 0.5f - m.skinWidth, 0.02f);
    EXPECT_NEAR(p.z, 7.0f, 0.05f); // the forward part is kept
    EXPECT_TRUE(any(m.collisionFlags() & CollisionFlags::Sides));
    EXPECT_TRUE(m.isGrounded());
}

TEST_F(MoverTest, GlidesOverSeamsBetweenFloorBoxes) {
    struct Case {
        float speed;
        float stepOffset;
        float jitter; // floor boxes alternately this much above and below y = 0
    };
    for (const Case c : {Case{32, 0.3f, 0}, Case{340, 0.3f, 0}, Case{32, 0, 0}, Case{340, 0, 0}, Case{340, 0, 0.01f},
                         Case{120, 0.3f, 0.01f}}) {
        SCOPED_TRACE("speed " + std::to_string(c.speed) + " step " + std::to_string(c.stepOffset) + " jitter " +
                     std::to_string(c.jitter));
        SetUp();
        floor(80, c.jitter);
        GameObject& r = rider(Vec3(0, 0.05f, 1), c.stepOffset);
        Driver& d = r.add<Driver>();
        d.velocity = Vec3(0, 0, c.speed);
        const int n = static_cast<int>(std::min(2.0f, 700.0f / c.speed) * 60.0f);
        frames(n);
        const Vec3 p = r.transform().position();
        EXPECT_NEAR(p.z, 1.0f + c.speed * static_cast<float>(n) / 60.0f, 0.01f * c.speed);
        EXPECT_NEAR(p.y, 1.0f + 0.08f, 0.03f);
        EXPECT_TRUE(moverOf(r).isGrounded());
        EXPECT_FALSE(d.everSides);
        EXPECT_TRUE(rec->triggers.empty());
    }
}

TEST_F(MoverTest, ObstacleAheadStopsTheRiderWithOneCollision) {
    // With a bike box longer than the mover, the obstacle is touched both by the move and
    // by the box's contacts: still one collision.
    for (const bool bikeBox : {false, true}) {
        SCOPED_TRACE(bikeBox ? "with a bike box" : "mover only");
        SetUp();
        floor(10);
        box("obstacle", Vec3(0, 1.5f, 50.5f), Vec3(4, 3, 1)); // front face at z = 50
        GameObject& r = rider(Vec3(0, 0, 1));
        if (bikeBox) r.add<BoxVolume>(Vec3(1, 1.2f, 2), Vec3(0, 0, 0));
        Driver& d = r.add<Driver>();
        d.velocity = Vec3(0, 0, 200);
        frames(60);
        EXPECT_NEAR(r.transform().position().z, 50.0f - 0.5f - 0.08f, 0.02f);
        EXPECT_TRUE(d.everSides);
        EXPECT_EQ(std::count(rec->collisions.begin(), rec->collisions.end(), "obstacle"), 1);
        // The floor boxes it ran over were touched once each, in order.
        EXPECT_EQ(rec->collisions.front(), "floor0");
        EXPECT_EQ(std::count(rec->collisions.begin(), rec->collisions.end(), "floor3"), 1);
        EXPECT_TRUE(rec->triggers.empty());
    }
}

TEST_F(MoverTest, ClimbsLedgesUpToItsStepOffset) {
    struct Case {
        float ledge;
        float stepOffset;
        bool climbs;
    };
    for (const Case c : {Case{0.2f, 0.3f, true}, Case{0.2f, 0.1f, false}, Case{0.5f, 0.3f, false}}) {
        SCOPED_TRACE("ledge " + std::to_string(c.ledge) + " step " + std::to_string(c.stepOffset));
        SetUp();
        floor(3);
        box("ledge", Vec3(0, c.ledge * 0.5f, 15), Vec3(8, c.ledge, 10)); // from z = 10
        GameObject& r = rider(Vec3(0, 0, 5), c.stepOffset);
        r.add<Driver>().velocity = Vec3(0, 0, 6);
        frames(90);
        const Vec3 p = r.transform().position();
        if (c.climbs) {
            EXPECT_NEAR(p.z, 14.0f, 0.1f);
            EXPECT_NEAR(p.y, 1.0f + c.ledge + 0.08f, 0.03f);
        } else { // held at the ledge (a low edge meets the round bottom a little inside the radius)
            EXPECT_GT(p.z, 9.3f);
            EXPECT_LT(p.z, 9.7f);
            EXPECT_NEAR(p.y, 1.08f, 0.03f);
        }
    }
}

TEST_F(MoverTest, WalksUpSlopesWithinItsLimitOnly) {
    struct Case {
        float degrees;
        float speed;
        bool climbs;
    };
    for (const Case c : {Case{20, 10, true}, Case{20, 120, true}, Case{35, 30, true}, Case{60, 10, false}}) {
        SCOPED_TRACE("slope " + std::to_string(c.degrees) + " speed " + std::to_string(c.speed));
        SetUp();
        // Flat from z = -10 to 10, a ramp up to z = 20, then a plateau to z = 200.
        const float top = 10.0f * std::tan(glm::radians(c.degrees));
        auto ground = std::make_shared<TriangleMesh>();
        ground->vertices = {{-5, 0, -10},  {5, 0, -10},  {5, 0, 10},     {-5, 0, 10},
                            {-5, top, 20}, {5, top, 20}, {-5, top, 200}, {5, top, 200}};
        ground->indices = {0, 2, 1, 0, 3, 2, 3, 5, 2, 3, 4, 5, 4, 7, 5, 4, 6, 7};
        scene().create("ground").add<MeshVolume>(ground);
        GameObject& r = rider(Vec3(0, 0.05f, 0));
        r.add<Driver>().velocity = Vec3(0, 0, c.speed);
        frames(static_cast<int>(60.0f * 40.0f / c.speed));
        const Vec3 p = r.transform().position();
        if (c.climbs) {
            EXPECT_GT(p.z, 35.0f);
            EXPECT_NEAR(p.y, top + 1.08f, 0.05f);
        } else {
            EXPECT_LT(p.z, 10.5f);
            EXPECT_LT(p.y, 2.0f);
        }
    }
}

TEST_F(MoverTest, PassesThroughTriggersAndReportsThemEvenWhenFast) {
    floor(10);
    GameObject& coin = sphere("coin", Vec3(0, 1, 40), 0.3f, true);
    auto& coinRec = coin.add<ContactRecorder>();
    GameObject& r = rider(Vec3(0, 0, 1));
    r.add<Driver>().velocity = Vec3(0, 0, 340); // 5.7 units a frame: never overlaps at a step
    frames(20);
    EXPECT_GT(r.transform().position().z, 100.0f);
    EXPECT_EQ(rec->triggers, std::vector<std::string>{"coin"});
    EXPECT_EQ(coinRec.triggers, std::vector<std::string>{"rider"});
}

TEST_F(MoverTest, OwnVolumesAndChildrenDoNotBlock) {
    floor(3);
    GameObject& r = rider(Vec3(0, 0, 2));
    r.add<BoxVolume>(Vec3(2, 3, 2)); // the bike's own solid box around the rider
    GameObject& part = scene().create("part", &r);
    part.transform().setLocalPosition(Vec3(0, 0, 1));
    part.add<SphereVolume>(0.6f);
    CharacterMover& m = moverOf(r);
    for (int i = 0; i < 10; ++i) m.move(Vec3(0, -0.1f, 1));
    EXPECT_NEAR(r.transform().position().z, 12.0f, 1e-3f);
    EXPECT_FALSE(any(m.collisionFlags() & CollisionFlags::Sides));
    frames(2);
    EXPECT_TRUE(r.get<BoxVolume>()->isMoving());
    EXPECT_EQ(std::count(rec->collisions.begin(), rec->collisions.end(), "part"), 0);
}

TEST_F(MoverTest, StandsOnAMeshFloor) {
    auto quad = std::make_shared<TriangleMesh>();
    quad->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
    quad->indices = {0, 2, 1, 0, 3, 2};
    GameObject& ground = scene().create("ground");
    ground.add<MeshVolume>(quad);
    GameObject& r = rider(Vec3(0, 1, 0));
    CharacterMover& m = moverOf(r);
    for (int i = 0; i < 4; ++i) m.move(Vec3(0.5f, -0.5f, 0));
    EXPECT_TRUE(m.isGrounded());
    EXPECT_NEAR(r.transform().position().y, 1.08f, 0.02f);
    frames(1);
    EXPECT_EQ(rec->collisions, std::vector<std::string>{"ground"});
}

TEST_F(MoverTest, SolidContactsComeFromMovesOnlyNotFromPlacement) {
    // Placed straight through a solid box (a teleport flight), the mover's shape reports
    // nothing; its own trigger box reports a trigger entry. Moving into the box collides.
    for (const bool placed : {true, false}) {
        SCOPED_TRACE(placed ? "placed" : "moved");
        SetUp();
        box("wall", Vec3(0, 1, 10), Vec3(4, 4, 1)); // from z = 9.5 to 10.5
        GameObject& r = rider(Vec3(0, 0, 0));
        r.add<BoxVolume>(Vec3(1, 1.2f, 2)).setTrigger(placed);
        frames(1);
        for (int i = 1; i <= 12; ++i) {
            if (placed) r.transform().setPosition(Vec3(0, 1, static_cast<float>(i)));
            else moverOf(r).move(Vec3(0, 0, 1));
            frames(1);
        }
        if (placed) {
            EXPECT_TRUE(rec->collisions.empty());
            EXPECT_EQ(rec->triggers, std::vector<std::string>{"wall"});
        } else {
            EXPECT_NEAR(r.transform().position().z, 9.5f - 0.5f - moverOf(r).skinWidth, 0.02f);
            EXPECT_EQ(rec->collisions, std::vector<std::string>{"wall"});
            EXPECT_TRUE(rec->triggers.empty());
        }
    }
}

TEST_F(MoverTest, RidesOneLongFloorBoxWithoutStallingOrSinking) {
    // Arena floors and level decks are single boxes hundreds to thousands of metres long.
    struct Case {
        float length;
        CharacterMover::Shape shape;
    };
    const Case cases[] = {{50, CharacterMover::Shape::Capsule},   {400, CharacterMover::Shape::Capsule},
                          {1000, CharacterMover::Shape::Capsule}, {4000, CharacterMover::Shape::Capsule},
                          {50, CharacterMover::Shape::Box},       {1000, CharacterMover::Shape::Box},
                          {2000, CharacterMover::Shape::Box},     {4000, CharacterMover::Shape::Box}};
    for (const Case c : cases) {
        const bool isBox = c.shape == CharacterMover::Shape::Box;
        SCOPED_TRACE("length " + std::to_string(c.length) + (isBox ? " box" : " capsule"));
        SetUp();
        box("floor", Vec3(0, -1, 0), Vec3(40, 2, c.length)); // top at y = 0
        GameObject& r = scene().create("rider");
        CharacterMover& m = r.add<CharacterMover>();
        if (isBox) { // the game's bike mover
            m.shape = c.shape;
            m.height = 1.3f;
            m.radius = 0.5f;
            m.center = Vec3(0, 0.67f, 0);
        }
        const float rest = isBox ? 0.08f - 0.67f + 0.65f : 1.08f;
        const float speed = std::min(25.0f, (c.length - 10.0f) / 10.0f);
        r.transform().setPosition(Vec3(3, rest, -c.length * 0.5f + 3.0f));
        Driver& d = r.add<Driver>();
        d.velocity = Vec3(0, 0, speed);
        float lowest = rest, prevZ = r.transform().position().z;
        int stalled = 0;
        for (int i = 0; i < 600; ++i) {
            frames(1);
            const Vec3 p = r.transform().position();
            lowest = std::min(lowest, p.y);
            if (p.z - prevZ < 0.5f * speed / 60.0f) ++stalled;
            prevZ = p.z;
        }
        EXPECT_EQ(stalled, 0);
        EXPECT_GT(lowest, rest - 0.02f);
        EXPECT_NEAR(prevZ, -c.length * 0.5f + 3.0f + speed * 10.0f, 0.01f * speed * 10.0f);
        EXPECT_FALSE(d.everSides);
    }
}

TEST_F(MoverTest, DisabledMoverDoesNotMove) {
    GameObject& r = rider(Vec3(0, 0, 0));
    moverOf(r).setEnabled(false);
    EXPECT_EQ(moverOf(r).move(Vec3(1, 0, 0)), CollisionFlags::None);
    EXPECT_EQ(r.transform().position(), Vec3(0, 1, 0));
}

} // namespace
} // namespace eng::test
