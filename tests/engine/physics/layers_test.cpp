// Collision layers: volumes on layers that do not meet form no pairs and report no
// contacts, however many pile up; other layers and every query still see them.
#include "PhysicsFixture.h"

namespace eng::test {
namespace {

constexpr int kTrail = 3;

class LayersTest : public PhysicsTest {
protected:
    /// A trigger segment on the trail layer at `at`, moved once so it counts as moving.
    GameObject& segment(int i, Vec3 at) {
        GameObject& o = box("seg" + std::to_string(i), at, Vec3(0.4f, 1.0f, 0.4f), true);
        o.get<BoxVolume>()->setLayer(kTrail);
        return o;
    }
};

TEST_F(LayersTest, PiledSegmentsOnALayerThatDoesNotMeetItselfMakeNoPairs) {
    physics().setLayersMeet(kTrail, kTrail, false);
    EXPECT_FALSE(physics().layersMeet(kTrail, kTrail));
    EXPECT_TRUE(physics().layersMeet(kTrail, 0));
    std::vector<GameObject*> segs;
    for (int i = 0; i < 300; ++i) segs.push_back(&segment(i, Vec3(0, 0.5f, 0)));
    frames(1);
    for (GameObject* s : segs) s->transform().translate(Vec3(0.01f, 0, 0)); // all moving now
    frames(2);
    EXPECT_EQ(physics().stats().pairs, 0u);

    // A ball on layer 0 still meets the pile, and a ray still finds a segment.
    GameObject& ball = sphere("ball", Vec3(0, 0.5f, 5), 0.3f);
    auto& rec = ball.add<ContactRecorder>();
    frames(1);
    ball.transform().setPosition(Vec3(0, 0.5f, 0));
    frames(1);
    EXPECT_EQ(rec.triggers.size(), 300u);
    EXPECT_EQ(physics().stats().pairs, 300u);
    RaycastHit hit;
    EXPECT_TRUE(physics().raycast(Vec3(0, 0.5f, -5), Vec3(0, 0, 1), 10.0f, hit, true));
    EXPECT_EQ(physics().sphereCastAll(Vec3(0, 0.5f, -5), 0.2f, Vec3(0, 0, 1), 10.0f, true).size(), 301u);
}

TEST_F(LayersTest, ChangingAVolumesLayerDropsAndRestoresItsContacts) {
    physics().setLayersMeet(kTrail, 0, false);
    GameObject& wall = box("wall", Vec3(0, 0, 5), Vec3(2), true);
    wall.get<BoxVolume>()->setLayer(kTrail);
    GameObject& ball = sphere("ball", Vec3(0, 0, 0), 0.5f);
    auto& rec = ball.add<ContactRecorder>();
    frames(1);
    ball.transform().setPosition(Vec3(0, 0, 5));
    frames(2);
    EXPECT_TRUE(rec.triggers.empty());

    wall.get<BoxVolume>()->setLayer(0); // back on a layer that meets the ball
    frames(1);
    EXPECT_EQ(rec.triggers, std::vector<std::string>{"wall"});

    wall.get<BoxVolume>()->setLayer(99); // refused, logged, stays on 0
    EXPECT_EQ(wall.get<BoxVolume>()->layer(), 0);
}

TEST_F(LayersTest, AVolumeKeptStillStaysStillHoweverOftenItIsCarriedAndMeetsOnlyMovingOnes) {
    GameObject& floor = box("floor", Vec3(0, -0.5f, 0), Vec3(50, 1, 50), false);
    GameObject& seg = segment(0, Vec3(0, 0.5f, 0)); // its bottom on the floor's top
    seg.get<BoxVolume>()->setKeptStill(true);
    frames(1);
    for (int i = 1; i <= 5; ++i) { // carried to a new spot frame after frame
        seg.transform().setPosition(Vec3(static_cast<float>(i) * 3.0f, 0.5f, 0));
        frames(1);
    }
    EXPECT_FALSE(seg.get<BoxVolume>()->isMoving());
    EXPECT_EQ(physics().stats().pairs, 0u); // not paired with the floor it stands on
    (void)floor;

    // A moving ball still enters it where it now stands, and queries find it there.
    GameObject& ball = sphere("ball", Vec3(15, 0.5f, 5), 0.3f);
    auto& rec = ball.add<ContactRecorder>();
    frames(1);
    ball.transform().setPosition(Vec3(15, 0.5f, 0));
    frames(1);
    EXPECT_EQ(rec.triggers, std::vector<std::string>{"seg0"});
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast(Vec3(15, 0.95f, -5), Vec3(0, 0, 1), 10.0f, hit, true));
    EXPECT_EQ(hit.object, &seg);
}

TEST_F(LayersTest, AStillVolumeCarriedOntoAStandingBallMeetsItAtOnceAndLeavesItWhenCarriedOff) {
    GameObject& seg = segment(0, Vec3(0, 0.5f, 0));
    seg.get<BoxVolume>()->setKeptStill(true);
    GameObject& ball = sphere("ball", Vec3(10, 0.5f, 0), 0.3f);
    auto& rec = ball.add<ContactRecorder>();
    frames(1);
    ball.transform().setPosition(Vec3(10, 0.5f, 0.01f)); // a moving ball, then standing still
    frames(4);
    ASSERT_TRUE(rec.triggers.empty());

    seg.transform().setPosition(Vec3(10, 0.5f, 0)); // only the segment moves
    frames(1);
    EXPECT_EQ(rec.triggers, std::vector<std::string>{"seg0"});
    EXPECT_EQ(physics().stats().pairs, 1u);

    seg.transform().setPosition(Vec3(-10, 0.5f, 0)); // carried off: the pair goes
    frames(2);
    EXPECT_EQ(physics().stats().pairs, 0u);
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast(Vec3(-10, 0.95f, -5), Vec3(0, 0, 1), 10.0f, hit, true));
    EXPECT_EQ(hit.object, &seg);
    EXPECT_FALSE(physics().raycast(Vec3(10, 0.95f, -5), Vec3(0, 0, 1), 4.0f, hit, true)); // not where it was
}

} // namespace
} // namespace eng::test
