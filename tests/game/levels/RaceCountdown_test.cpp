// The start of a race: three seconds on the line in which nothing moves and nothing can
// crash the rider, the title up and gone at GO, and a pause that holds the count.
#include "LevelFixture.h"
#include "engine/core/Time.h"
#include "engine/store/SettingsStore.h"
#include "game/levels/enemyCS.h"
#include "game/levels/RivalPace.h"
#include "game/state/StoredKeys.h"

namespace levels_test {
namespace {

using eng::Vec3;

eng::Label& countLabel(eng::Scene& s) { return *s.findIncludingHidden("CountText")->get<eng::Label>(); }

TEST_F(LevelRace, TheRacersWaitOnTheLineUntilGoAndNothingCrashesTheRiderBefore) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        loadOnTheLine(n);
        rider().WheelieDown(); // held through the count, as a player might
        const Vec3 riderAt = riderObject()->transform().position();
        const Vec3 rivalAt = rival().transform().position();
        EXPECT_GT(rivalAt.z, riderAt.z + 20.0f) << "the rival starts ahead, in sight";
        EXPECT_EQ(countLabel(scene()).text, "3");
        EXPECT_TRUE(scene().find("TitleCard"));
        obstacleAt(riderAt.z - 1.0f, 3.0f); // on the rider's place during the count
        world.run(60);
        EXPECT_EQ(countLabel(scene()).text, "2");
        world.run(100);
        EXPECT_EQ(countLabel(scene()).text, "1");
        EXPECT_FALSE(countdown().isGo());
        EXPECT_FALSE(rider().isdead);
        EXPECT_NEAR(riderObject()->transform().position().z, riderAt.z, 0.01f);
        EXPECT_NEAR(rival().transform().position().z, rivalAt.z, 0.01f);
        EXPECT_EQ(finish().TheNumberText->text, "2") << "the rival is ahead";

        for (eng::GameObject* o : scene().findAllWithTag("obstacle")) scene().destroy(*o);
        world.run(25);
        ASSERT_TRUE(countdown().isGo());
        EXPECT_EQ(countLabel(scene()).text, "GO!");
        EXPECT_FALSE(scene().find("TitleCard")) << "nothing over the road once the race is on";
        EXPECT_NEAR(countdown().goAt(), game::levels::kCountdownSeconds, 1.0 / 60.0);
        world.run(60);
        EXPECT_GT(riderObject()->transform().position().z, riderAt.z + 50.0f) << "in a wheelie from GO";
        EXPECT_GT(rival().transform().position().z, rivalAt.z + 40.0f);
        EXPECT_FALSE(scene().find("CountText"));
    }
}

// A new player who has not yet touched anything is still riding five seconds after GO.
TEST_F(LevelRace, ARiderWithNoInputLivesFiveSecondsAfterGoOnEveryLevel) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        load(n);
        world.run(5 * 60);
        EXPECT_FALSE(rider().isdead);
        EXPECT_GT(riderObject()->transform().position().z, 190.0f);
    }
}

TEST_F(LevelRace, APauseHoldsTheCountAndTheCountRunsAtNormalSpeedAfterACrash) {
    world.engine.time().timeScale = 0.4f; // what a crash in the scene before leaves
    loadOnTheLine(2);
    EXPECT_FLOAT_EQ(world.engine.time().timeScale, 1.0f);
    world.engine.time().timeScale = 0.0f; // paused
    world.run(600);
    EXPECT_FALSE(countdown().isGo());
    EXPECT_EQ(countLabel(scene()).text, "3");
    world.engine.time().timeScale = 1.0f;
    world.run(185);
    EXPECT_TRUE(countdown().isGo());
}

} // namespace
} // namespace levels_test
