// How a level's builder wires its racers: the rider's GAds scales the level's interface to
// the screen, and the rival's enemyCS drives its own agent to the finish with its progress
// on the HUD's rival bar.
#include "LevelFixture.h"
#include "engine/components/UiRect.h"
#include "engine/navigation/NavAgent.h"
#include "game/levels/enemyCS.h"
#include "game/ads/GAds.h"

namespace levels_test {
namespace {

TEST_F(LevelRace, GAdsScalesTheInterfaceAndTheRivalIsWiredToItsAgentBarAndFinish) {
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        load(n);
        const game::GAds& ads = *riderObject()->get<game::GAds>();
        ASSERT_TRUE(ads.TheCanvas);
        EXPECT_EQ(ads.TheCanvas.get(), *scene().all<eng::UiScaler>().begin());
        EXPECT_FLOAT_EQ(ads.TheCanvas->scaleFactor, static_cast<float>(world.engine.screen().height) / 450.0f);

        const game::enemyCS& drive = *rival().get<game::enemyCS>();
        EXPECT_EQ(drive.TheEnemy.get(), rival().get<eng::NavAgent>());
        EXPECT_EQ(drive.TheGameOver.get(), &finish().object());
        EXPECT_EQ(drive.Theposition.get(), scene().findIncludingHidden("RivalProgress")->getInChildren<eng::Slider>());
    }
}

// The rider catching the rival in its own lane rides through it: no shove off the lane (or
// the deck), no crash, and the rival keeps its line.
TEST_F(LevelRace, TheRiderRidesThroughTheRivalItCatches) {
    load(1);
    const float x = rival().transform().position().x;
    placeRival({x, 0.0f, 300.0f});
    placeRider({x, 0.0f, 290.0f});
    rider().WheelieDown();
    const float z = riderObject()->transform().position().z;
    world.run(30);
    const eng::Vec3 p = riderObject()->transform().position();
    EXPECT_GT(p.z, rival().transform().position().z) << "passed";
    EXPECT_NEAR(p.x, x, 0.05f);
    EXPECT_NEAR(p.y, 0.0f, 0.1f);
    EXPECT_NEAR(p.z, z + 30.0f * 70.0f / 60.0f, 0.05f) << "at full speed all the way";
    EXPECT_FALSE(rider().isdead);
}

} // namespace
} // namespace levels_test
