// What a watcher reads of a race: the result from the finish line's own state (the labels
// may say anything), the seconds the rival was ahead, and the margin at the line: the
// rival's finish time less the player's, projected for a rival still on the road.
#include "LevelFixture.h"
#include "engine/core/Time.h"
#include "game/levels/RaceSummary.h"

namespace levels_test {
namespace {

using eng::Vec3;

class Watched : public LevelRace {
protected:
    game::levels::RaceWatch watch;
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            world.run(1);
            watch.observe(scene());
        }
    }
    float lineZ() { return finish().object().transform().position().z - 5.0f; }
};

TEST_F(Watched, AWinIsReadFromTheFinishLineNotItsLabelAndTheRivalIsProjected) {
    load(1);
    finish().WinLose = nullptr; // no label to read
    riderObject()->get<MoveMent>()->WheelieDown();
    const float rivalStart = rival().transform().position().z;
    run(60);
    placeRider({3.0f, 0.0f, lineZ() - 1.5f});
    placeRival({-3.0f, 0.0f, rivalStart + 100.0f});
    run(5);
    ASSERT_EQ(watch.end(), "won");
    EXPECT_EQ(finish().result(), game::levels::RaceResult::Won);
    ASSERT_TRUE(watch.margin());
    // The rival covered 100 m in about a second: the rest of the road at that speed.
    const float left = lineZ() - (rivalStart + 100.0f);
    EXPECT_NEAR(*watch.margin(), left * watch.seconds() / 100.0f, 0.15f * left / 100.0f + 0.1f);
    EXPECT_NEAR(watch.seconds(), 1.05f, 0.05f) << "race seconds from GO, the countdown left out";
}

TEST_F(Watched, TheRivalAheadCountsItsSecondsAndALossHasANegativeMargin) {
    load(3);
    EXPECT_EQ(watch.rivalAheadSeconds(), 0.0f);
    placeRival({-3.0f, 0.0f, 300.0f}); // far ahead: the next 2 s count
    run(120);
    EXPECT_NEAR(watch.rivalAheadSeconds(), 2.0f, 0.05f);
    placeRival({-3.0f, 0.0f, lineZ() + 1.0f}); // over the line; still ahead until the player arrives
    run(60);
    EXPECT_TRUE(finish().isenemy);
    EXPECT_NEAR(watch.rivalAheadSeconds(), 3.0f, 0.05f);
    placeRider({3.0f, 0.0f, lineZ() - 1.5f});
    run(5);
    EXPECT_EQ(watch.end(), "lost");
    ASSERT_TRUE(watch.margin());
    // The rival arrived in the first frames of those 60, the player in the first of these 5.
    EXPECT_NEAR(*watch.margin(), -1.0f, 0.1f);
}

TEST_F(Watched, ACrashHasNoMargin) {
    load(1);
    placeRider({0.0f, 0.0f, 20.0f});
    obstacleAt(23.0f);
    run(10);
    EXPECT_EQ(watch.end(), "crash");
    EXPECT_FALSE(watch.margin());
}

} // namespace
} // namespace levels_test
