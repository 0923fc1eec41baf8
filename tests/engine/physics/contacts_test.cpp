// Trigger entries and solid collisions: once per new contact, only for active volumes,
// never between two still volumes, and in a repeatable order.
#include "PhysicsFixture.h"

namespace eng::test {
namespace {

// Holds the recorder of the ball made last. Each call to mover points rec at a new one, so a test
// that loops over cases must call mover again after SetUp before it reads rec.
class ContactsTest : public PhysicsTest {
protected:
    /// A ball that the test moves between frames, like a behaviour would.
    GameObject& mover(Vec3 at, bool trigger = false) {
        GameObject& o = sphere("ball", at, 0.5f, trigger);
        rec = &o.add<ContactRecorder>();
        return o;
    }
    ContactRecorder* rec = nullptr;
};

// Runs the same path against a trigger wall and a solid one. The list for the wall's kind must
// fill and the other must stay empty, so a contact is never told as both kinds.
TEST_F(ContactsTest, EntryIsReportedOncePerNewContact) {
    struct Case {
        const char* name;
        bool wallIsTrigger;
    };
    for (const Case c : {Case{"trigger", true}, Case{"solid", false}}) {
        SCOPED_TRACE(c.name);
        // Loads the scene anew for each case, so the first wall and ball can't add contacts to the
        // second.
        SetUp();
        box("wall", Vec3(0, 0, 5), Vec3(2), c.wallIsTrigger);
        GameObject& ball = mover(Vec3(0, 0, 0));
        auto& seen = c.wallIsTrigger ? rec->triggers : rec->collisions;
        auto& other = c.wallIsTrigger ? rec->collisions : rec->triggers;
        frames(2);
        EXPECT_TRUE(seen.empty());

        // The wall's near face is at z = 4 and the ball's radius is 0.5, so at 4.2 it reaches 4.7.
        // The next step takes its centre to 4.5, still overlapping, which must add no entry over
        // five frames.
        ball.transform().setPosition(Vec3(0, 0, 4.2f)); // overlapping
        frames(1);
        EXPECT_EQ(seen, std::vector<std::string>{"wall"});
        ball.transform().translate(Vec3(0, 0, 0.3f)); // still inside
        frames(5);
        EXPECT_EQ(seen.size(), 1u);

        ball.transform().setPosition(Vec3(0, 0, 0)); // leave
        frames(2);
        ball.transform().setPosition(Vec3(0, 0, 4.5f)); // and come back
        frames(1);
        EXPECT_EQ(seen, (std::vector<std::string>{"wall", "wall"}));
        EXPECT_TRUE(other.empty());
    }
}

TEST_F(ContactsTest, BothSidesHearOfTheContact) {
    GameObject& wall = box("wall", Vec3(0, 0, 5), Vec3(2), true);
    auto& wallRec = wall.add<ContactRecorder>();
    GameObject& ball = mover(Vec3(0, 0, 0));
    // This frame at the starting place matters: a position set before a volume's first step counts
    // as set-up and leaves it still, and two still volumes make no contact.
    frames(1);
    ball.transform().setPosition(Vec3(0, 0, 5));
    frames(1);
    EXPECT_EQ(wallRec.triggers, std::vector<std::string>{"ball"});
    EXPECT_EQ(rec->triggers, std::vector<std::string>{"wall"});
}

TEST_F(ContactsTest, DisabledVolumesAndInactiveObjectsTouchNothing) {
    GameObject& wall = box("wall", Vec3(0, 0, 5), Vec3(2), true);
    GameObject& ball = mover(Vec3(0, 0, 0));
    frames(1);
    wall.get<BoxVolume>()->setEnabled(false);
    ball.transform().setPosition(Vec3(0, 0, 5));
    frames(3);
    EXPECT_TRUE(rec->triggers.empty());
    EXPECT_FALSE(wall.get<BoxVolume>()->inWorld());

    wall.get<BoxVolume>()->setEnabled(true);
    // The ball has been standing inside the wall all along, so enabling the volume is enough for
    // an entry; nobody has to move again.
    frames(1);
    EXPECT_EQ(rec->triggers, std::vector<std::string>{"wall"});

    // Hiding the object takes its volume out; showing it again is a new entry.
    wall.setActive(false);
    frames(2);
    EXPECT_FALSE(wall.get<BoxVolume>()->inWorld());
    wall.setActive(true);
    frames(1);
    EXPECT_EQ(rec->triggers, (std::vector<std::string>{"wall", "wall"}));
}

TEST_F(ContactsTest, VolumeOnHiddenParentStaysOut) {
    GameObject& root = scene().create("root");
    GameObject& child = scene().create("child", &root);
    child.add<BoxVolume>(Vec3(2)).setTrigger(true);
    // Hides the parent alone. The child's own active state is not touched, so its volume has to
    // stay out because of the object above it.
    root.setActive(false);
    mover(Vec3(0, 0, 0));
    frames(2);
    EXPECT_TRUE(rec->triggers.empty());
    EXPECT_FALSE(child.get<BoxVolume>()->inWorld());
}

TEST_F(ContactsTest, SwitchingTriggerAtRunTime) {
    GameObject& wall = box("wall", Vec3(0, 0, 5), Vec3(2), false);
    GameObject& ball = mover(Vec3(0, 0, 0));
    frames(1);
    ball.transform().setPosition(Vec3(0, 0, 4.5f));
    frames(1);
    EXPECT_EQ(rec->collisions, std::vector<std::string>{"wall"});
    // The same overlap, now through a trigger: a trigger entry, not another collision.
    wall.get<BoxVolume>()->setTrigger(true);
    // Neither object moves here; the changed trigger flag by itself must produce the entry. The
    // second frame shows that it is told once, not once a frame.
    frames(2);
    EXPECT_EQ(rec->triggers, std::vector<std::string>{"wall"});
    EXPECT_EQ(rec->collisions.size(), 1u);
    // And back to solid: a collision again.
    wall.get<BoxVolume>()->setTrigger(false);
    frames(1);
    EXPECT_EQ(rec->collisions.size(), 2u);
}

TEST_F(ContactsTest, StillVolumesNeverPairButMovedOnesDo) {
    GameObject& a = box("a", Vec3(0, 0, 0), Vec3(2));
    GameObject& b = box("b", Vec3(1, 0, 0), Vec3(2), true); // overlapping a
    auto& recA = a.add<ContactRecorder>();
    frames(3);
    // The boxes overlap from x = 0 to 1, yet no pair is even formed, since neither has moved since
    // its first step.
    EXPECT_EQ(physics().stats().pairs, 0u);
    EXPECT_FALSE(a.get<BoxVolume>()->isMoving());
    EXPECT_TRUE(recA.triggers.empty());

    // The nudge leaves them overlapping, from x = 0.1 to 1, so the new entry comes from b now
    // counting as moving. One moving side is enough, and a stays still.
    b.transform().translate(Vec3(0.1f, 0, 0)); // moves after its first frame
    frames(1);
    EXPECT_TRUE(b.get<BoxVolume>()->isMoving());
    EXPECT_FALSE(a.get<BoxVolume>()->isMoving());
    EXPECT_EQ(recA.triggers, std::vector<std::string>{"b"});
}

TEST_F(ContactsTest, PlacingBeforeTheFirstStepKeepsAVolumeStill) {
    GameObject& a = box("a", Vec3(0, 0, 0), Vec3(1));
    a.transform().setPosition(Vec3(10, 0, 0)); // scene set-up, same frame
    frames(2);
    EXPECT_FALSE(a.get<BoxVolume>()->isMoving());
    EXPECT_EQ(physics().stats().movingBodies, 0u);
}

TEST_F(ContactsTest, ChildrenOfAMovingObjectMoveWithIt) {
    GameObject& rider = scene().create("rider");
    GameObject& part = scene().create("part", &rider);
    part.transform().setLocalPosition(Vec3(0, 0, 1));
    part.add<SphereVolume>(0.5f).setTrigger(true);
    // This is the recorder on the coin, not the coin object, because add returns the new
    // component.
    auto& coin = box("coin", Vec3(0, 0, 11), Vec3(1), true).add<ContactRecorder>();
    frames(1);
    // Moves the parent from z = 0 to 10, which carries the part from 1 to 11, into the coin. The
    // part's own transform is never set after the first frame.
    rider.transform().setPosition(Vec3(0, 0, 10));
    frames(1);
    EXPECT_TRUE(part.get<SphereVolume>()->isMoving());
    EXPECT_EQ(coin.triggers, std::vector<std::string>{"part"});
}

TEST_F(ContactsTest, DestroyedObjectsLeaveNoPairsBehind) {
    GameObject& wall = box("wall", Vec3(0, 0, 5), Vec3(2), true);
    GameObject& ball = mover(Vec3(0, 0, 0));
    frames(1);
    ball.transform().setPosition(Vec3(0, 0, 5));
    frames(1);
    ASSERT_EQ(rec->triggers.size(), 1u);
    EXPECT_EQ(physics().stats().touching, 1u);
    scene().destroy(wall);
    frames(1); // gone at the end of this frame
    frames(1);
    EXPECT_EQ(physics().stats().touching, 0u);
    // Takes the destroyed wall's exact place around the resting ball. It must be told as a new
    // contact, with nothing left over from the old pair.
    box("wall2", Vec3(0, 0, 5), Vec3(2), true);
    frames(1);
    EXPECT_EQ(rec->triggers, (std::vector<std::string>{"wall", "wall2"}));
}

TEST_F(ContactsTest, SimultaneousEntriesComeInRegistrationOrder) {
    // The second run, in a fresh scene, must give the same order as the first.
    for (int run = 0; run < 2; ++run) {
        SetUp();
        // Made in an order that differs from their places along the ball's path.
        box("c", Vec3(0, 0, 6), Vec3(2), true);
        box("a", Vec3(0, 0, 4), Vec3(2), true);
        box("b", Vec3(0, 0, 5), Vec3(2), false);
        GameObject& ball = mover(Vec3(0, 0, -10));
        ball.get<SphereVolume>()->setRadius(3.0f);
        frames(1);
        // With radius 3 the ball spans z = 2 to 8 and enters all three boxes in one frame. Coming
        // from -10 it would reach a first, but c was made first and so is told first; b is solid
        // and goes to the other list.
        ball.transform().setPosition(Vec3(0, 0, 5));
        frames(1);
        EXPECT_EQ(rec->triggers, (std::vector<std::string>{"c", "a"}));
        EXPECT_EQ(rec->collisions, std::vector<std::string>{"b"});
    }
}

TEST_F(ContactsTest, ScaledObjectsScaleTheirVolumes) {
    GameObject& parent = scene().create("parent");
    parent.transform().setLocalScale(Vec3(4, 1, 1));
    GameObject& child = scene().create("child", &parent);
    child.add<BoxVolume>(Vec3(1)).setTrigger(true); // 4 wide in the world
    GameObject& ball = mover(Vec3(0, 0, -5));
    ball.get<SphereVolume>()->setRadius(0.1f);
    frames(1);
    // The parent's scale stretches the box to x = -2 to 2. The ball spans 1.7 to 1.9, which an
    // unscaled box ending at 0.5 would miss.
    ball.transform().setPosition(Vec3(1.8f, 0, 0));
    frames(1);
    EXPECT_EQ(rec->triggers, std::vector<std::string>{"child"});
    RaycastHit hit;
    // The ray comes from +x and meets the box face at 2 before the ball, whose far side is at 1.9,
    // so queries must use the scaled shape as well.
    ASSERT_TRUE(physics().raycast(Vec3(10, 0, 0), Vec3(-1, 0, 0), 20, hit, true));
    EXPECT_EQ(hit.object, &child);
    EXPECT_NEAR(hit.point.x, 2.0f, 1e-3f);
}

} // namespace
} // namespace eng::test
