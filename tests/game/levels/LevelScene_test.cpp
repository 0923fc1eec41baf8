// How a level's builder wires its racers: the rider's GAds scales the level's interface to
// the screen, and the rival's enemyCS drives its own agent to the finish with its progress
// on the HUD's rival bar.
#include "LevelFixture.h"
#include "engine/components/UiRect.h"
#include "engine/navigation/NavAgent.h"
#include "game/levels/enemyCS.h"
#include "game/menus/GAds.h"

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

} // namespace
} // namespace levels_test
