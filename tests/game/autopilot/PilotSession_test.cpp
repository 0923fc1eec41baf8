// The pilots' shared session: a reload is a new scene even where the old one was freed
// and the new one built at its address; the ending's pause and its going on are counted
// per scene; and the level pilot, on it, races one level after another.
#include <gtest/gtest.h>

#include "engine/components/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/autopilot/LevelAutopilot.h"
#include "game/autopilot/PilotSession.h"
#include "game/scenes/SceneTable.h"
#include "tests/support/Headless.h"

namespace {

using game::autopilot::PilotSession;
constexpr float kFrame = 1.0f / 60.0f;

/// A scene with one button, "Go", that counts its taps.
void buildGoScene(eng::Scene& scene, int& taps) {
    eng::GameObject& o = scene.create("Go");
    o.add<eng::Button>().bindClick([&taps] { ++taps; });
}

TEST(PilotSession, EveryReloadIsANewSceneAndItsEndingCountsAfresh) {
    testing_support::Headless world;
    int taps = 0;
    world.load([&taps](eng::Scene& s) { buildGoScene(s, taps); });
    PilotSession session({.goOn = true, .endingSeconds = 0.5f});
    ASSERT_TRUE(session.enter(world.engine.scene()));
    EXPECT_FALSE(session.enter(world.engine.scene())) << "the same scene, frame after frame";
    int reusedAddress = 0;
    for (int reload = 1; reload <= 2; ++reload) {
        SCOPED_TRACE(reload);
        EXPECT_FALSE(session.dueToGoOn(0.4f)) << "the ending's pause starts with the scene";
        ASSERT_TRUE(session.dueToGoOn(0.2f)) << "the pause is over";
        ASSERT_TRUE(session.goOnWith(world.scene(), "Go"));
        EXPECT_FALSE(session.dueToGoOn(kFrame)) << "gone on once";
        const eng::Scene* before = world.engine.scene();
        world.engine.loadScene(0);
        world.run(1);
        reusedAddress += world.engine.scene() == before;
        EXPECT_TRUE(session.enter(world.engine.scene())) << "a reload is a new scene";
    }
    EXPECT_EQ(taps, 2);
    // Not a guarantee of the allocator, only what makes the test bite: say when it did not.
    if (reusedAddress == 0) GTEST_LOG_(INFO) << "no reload landed at the freed scene's address this time";
    EXPECT_TRUE(session.enter(nullptr)) << "no scene after one";
}

TEST(PilotSession, GoingOnWaitsForAButtonThatAnswersAndOnlyWhenAsked) {
    testing_support::Headless world;
    int taps = 0;
    world.load([&taps](eng::Scene& s) { buildGoScene(s, taps); });
    PilotSession stays({.goOn = false, .endingSeconds = 0.0f});
    ASSERT_TRUE(stays.enter(world.engine.scene()));
    EXPECT_FALSE(stays.dueToGoOn(10.0f)) << "a headless run ends with its result";
    PilotSession goes({.goOn = true, .endingSeconds = 0.0f});
    ASSERT_TRUE(goes.enter(world.engine.scene()));
    ASSERT_TRUE(goes.dueToGoOn(kFrame));
    EXPECT_FALSE(goes.goOnWith(world.scene(), "NoSuchButton"));
    EXPECT_TRUE(goes.dueToGoOn(kFrame)) << "still due: nothing answered";
    world.scene().find("Go")->get<eng::Button>()->interactable = false;
    EXPECT_FALSE(goes.goOnWith(world.scene(), "Go")) << "a refused press is no going on";
    world.scene().find("Go")->get<eng::Button>()->interactable = true;
    EXPECT_TRUE(goes.goOnWith(world.scene(), "Go"));
    EXPECT_EQ(taps, 1);
}

TEST(LevelAutopilot, InTheAttractModeItRacesOneLevelAfterAnother) {
    // NEXT frees level 1 and builds level 2, often at the same address: the pilot must race
    // level 2 too, not sit in it with level 1's result.
    testing_support::Headless world;
    game::registerGameScenes(world.engine);
    ASSERT_TRUE(world.engine.loadSceneNow(game::levelScene(1)));
    game::autopilot::LevelAutopilot pilot({.goOn = true, .endingSeconds = 0.5f});
    world.engine.addInputSource(pilot);
    int frames = 0;
    while (world.scene().buildIndex() < game::levelScene(3) && frames < 60 * 90) {
        world.run(1);
        ++frames;
    }
    world.engine.removeInputSource(pilot);
    EXPECT_EQ(world.scene().buildIndex(), game::levelScene(3)) << "levels 1 and 2 won in " << frames << " frames";
}

} // namespace
