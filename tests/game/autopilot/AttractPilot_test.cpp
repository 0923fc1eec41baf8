// The attract mode: the pilot of whichever mode is shown rides it, and from the menu (where
// the workshop's MENU leads) it goes back to the scene it rode last and lays roads again.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Scene.h"
#include "engine/store/MemoryStore.h"
#include "game/autopilot/AttractPilot.h"
#include "game/autopilot/ButtonHands.h"
#include "game/roads/WorkshopSummary.h"
#include "game/scenes/SceneTable.h"

namespace {

TEST(AttractPilot, LaysRoadsAgainAfterTheWorkshopsMenuButton) {
    eng::MemoryStore store;
    eng::Engine engine(store, 3);
    engine.log().setSink({});
    eng::RecordingGui gui;
    engine.setGui(&gui);
    game::autopilot::AttractPilot attract;
    engine.addInputSource(attract);
    game::registerGameScenes(engine);
    ASSERT_TRUE(engine.loadSceneNow(game::kRoadWorkshopScene));
    auto run = [&engine](int frames) {
        for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60.0f);
    };
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        run(60 * 8);
        ASSERT_EQ(engine.scene()->buildIndex(), game::kRoadWorkshopScene);
        EXPECT_GE(game::roads::summariseWorkshop(*engine.scene()).roads, 3) << "roads laid";
        ASSERT_TRUE(game::autopilot::tap(*engine.scene(), "MenuButton"));
        run(1);
        ASSERT_EQ(engine.scene()->buildIndex(), game::kMenuScene);
        run(60 * 2);
        EXPECT_EQ(engine.scene()->buildIndex(), game::kMenuScene) << "a moment in the menu first";
        run(60 * 2);
        EXPECT_EQ(engine.scene()->buildIndex(), game::kRoadWorkshopScene) << "back to the workshop";
    }
    engine.removeInputSource(attract);
}

} // namespace
