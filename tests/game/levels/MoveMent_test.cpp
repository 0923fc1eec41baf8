// The level rider: speeds, wheelie, crash, fall, the end of its race, and what moving by
// shifting means for the course.
#include <cmath>

#include "LevelFixture.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace levels_test {
namespace {

using eng::Vec3;

TEST_F(LevelRace, ForwardAndSidewaysSpeedsByModeAndWheelie) {
    struct Case {
        int controls;
        bool wheelie;
        float forward, sideways; // units per second at full steer
    };
    for (const Case c :
         {Case{0, false, 40, 10}, Case{0, true, 70, 2.5f}, Case{1, false, 40, 15}, Case{1, true, 70, 5}}) {
        SCOPED_TRACE(testing::Message() << "controls " << c.controls << " wheelie " << c.wheelie);
        load(1);
        world.store.setInt(game::keys::kControls, c.controls);
        world.engine.input().setAcceleration({1.0f, 0.0f, 0.0f}); // tilt mode reads h = 1 from here
        if (c.wheelie) rider().WheelieDown();
        rider().RightDown(); // touch mode ramps h to 1
        world.run(60);
        const Vec3 before = riderObject()->transform().position();
        world.run(1);
        const Vec3 step = riderObject()->transform().position() - before;
        EXPECT_NEAR(rider().speed, c.forward, 1e-4f);
        EXPECT_NEAR(step.z, c.forward / 60.0f, 1e-3f);
        EXPECT_NEAR(step.x, c.sideways / 60.0f, 1e-3f);
        EXPECT_EQ(riderObject()->transform().rotation(), eng::Quat(1, 0, 0, 0)); // upright every frame
    }
}

TEST_F(LevelRace, AWheelieHeldForTheWholeRaceStaysAt70AndReachesTheLine) {
    load(1);
    for (eng::GameObject* o : scene().findAllWithTag("obstacle")) scene().destroy(*o);
    rider().WheelieDown();
    world.run(60 * 12);
    EXPECT_FLOAT_EQ(rider().speed, 70.0f);
    world.run(60 * 2);
    EXPECT_EQ(logged("PlayerWon"), 1u);
}

TEST_F(LevelRace, WheelieAngleReachesFullAndSettlesBack) {
    load(1);
    rider().WheelieDown();
    world.run(120);
    EXPECT_FLOAT_EQ(rider().wheelieValue, -1.5f);
    rider().WheelieUp();
    world.run(120);
    EXPECT_FLOAT_EQ(rider().v, 0.0f);
    EXPECT_NEAR(rider().speed, 40.0f, 1e-4f);
}

TEST_F(LevelRace, CrashEmptiesPosTextPushesOnceAndASecondObstacleRunsItAgain) {
    load(1);
    finish().PosText->text = "POS  1/2"; // something for the crash to clear
    placeRider({0.0f, 0.0f, 20.0f});
    obstacleAt(23.0f);
    obstacleAt(23.0f); // a second obstacle touched in the same frame
    world.run(8);
    ASSERT_TRUE(rider().isdead);
    EXPECT_EQ(finish().PosText->text, "");
    EXPECT_TRUE(finish().GameOverImage->activeSelf());
    EXPECT_FLOAT_EQ(world.engine.time().timeScale, 0.4f);
    EXPECT_FALSE(riderObject()->get<eng::BoxVolume>()->enabled());
    EXPECT_FALSE(rider().TheModel->activeSelf());
    EXPECT_TRUE(rider().RagdollHolder->activeSelf());
    EXPECT_EQ(rider().TheCam->transform().parent(), nullptr);
    // Two pushes of 800 for one 0.02 s step each on a body of mass 1.
    EXPECT_NEAR(rider().rbdy->velocity().z, 2 * 800.0f * 0.02f, 1.0f);
    const Vec3 p = riderObject()->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    world.run(30);
    EXPECT_FALSE(finish().TheControls->activeSelf());
    EXPECT_FALSE(rider().OnScreenHud->activeSelf());
}

TEST_F(LevelRace, FallAtExactlyMinus20EndsTheRaceAndEmptiesPosText) {
    for (const float y : {-19.99f, -20.0f}) {
        SCOPED_TRACE(y);
        load(1);
        finish().PosText->text = "POS  1/2";
        riderObject()->get<eng::RigidBody>()->useGravity = false;
        placeRider({0.0f, y, 10.0f});
        world.run(1);
        EXPECT_EQ(rider().isdead, y <= -20.0f);
        EXPECT_EQ(finish().PosText->text, y <= -20.0f ? "" : "POS  1/2");
    }
}

TEST_F(LevelRace, TouchingTheFinishEndsTheRaceQuietlyAndLeavesPosText) {
    load(1);
    placeRider({3.0f, 0.0f, 895.0f});
    world.run(20);
    EXPECT_EQ(finish().PosText->text, "POS  1/2");
    EXPECT_EQ(riderObject(), nullptr);
    EXPECT_FLOAT_EQ(world.engine.time().timeScale, 1.0f) << "a finish is not a crash";
}

// The rider moves by shifting up to 70 x frame time a frame: at 10 frames per second in a
// wheelie that is 7 units. Course obstacles and the finish zone are deep enough that none
// is passed through between two frames.
TEST_F(LevelRace, NothingIsJumpedThroughAtTenOrThirtyFramesASecond) {
    for (const float fps : {10.0f, 30.0f}) {
        for (const float offset : {0.0f, 1.3f, 2.6f, 3.9f, 5.2f, 6.5f}) {
            SCOPED_TRACE(testing::Message() << fps << " fps, start offset " << offset);
            load(1);
            const float z = 100.0f + offset;
            placeRider({0.0f, 0.0f, z - 30.0f});
            obstacleAt(z); // as deep as the course's own
            rider().WheelieDown();
            world.run(static_cast<int>(fps), 1.0f / fps);
            EXPECT_TRUE(rider().isdead);
        }
    }
    for (const float offset : {0.0f, 2.3f, 4.6f}) {
        load(1);
        world.engine.log().clearCaptured();
        placeRider({0.0f, 0.0f, 860.0f + offset});
        rider().WheelieDown();
        world.run(20, 0.1f);
        EXPECT_EQ(logged("PlayerWon"), 1u) << offset;
    }
}

} // namespace
} // namespace levels_test
