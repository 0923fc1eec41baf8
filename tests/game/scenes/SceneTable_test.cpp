// The scene and mode tables: every row registers and loads, indices are unique and rising,
// every scene is in one mode, and the endless restart's draw picks the variant by the
// table's constants.
#include <gtest/gtest.h>

#include <set>

#include "engine/components/Label.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/store/MemoryStore.h"
#include "engine/core/Input.h"
#include "game/interface/Notice.h"
#include "game/scenes/ModeTable.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/levels/LevelTable.h"

// Starting previous at -1 lets index 0 be the first row. The set records the indices met, so that
// the scenes other code loads by constant can be looked up in it after the loop. A null build
// stops the test before the load that would need it.
TEST(SceneTable, EveryRowRegistersUnderItsIndexAndLoads) {
    eng::MemoryStore store;
    eng::Engine engine(store);
    engine.log().setSink({});
    game::registerGameScenes(engine);
    std::set<int> seen;
    int previous = -1;
    for (const game::SceneEntry& row : game::sceneTable()) {
        SCOPED_TRACE(row.index);
        EXPECT_GT(row.index, previous) << "rows by rising index";
        previous = row.index;
        EXPECT_TRUE(seen.insert(row.index).second);
        EXPECT_FALSE(row.name.empty());
        ASSERT_NE(row.build, nullptr);
        ASSERT_TRUE(engine.loadSceneNow(row.index));
        EXPECT_EQ(engine.scene()->buildIndex(), row.index);
        EXPECT_EQ(engine.scene()->name(), row.name);
    }
    EXPECT_TRUE(seen.count(game::kMenuScene) && seen.count(game::kEndlessScene) &&
                seen.count(game::kEndlessNightScene));
}

// The draw is an argument, so each outcome is checked without a random source: 0 and 1 give the
// endless scene and 2 the night one, which is one in three when the three draws are equally
// likely.
TEST(SceneTable, TheEndlessRestartDrawsTheNightOnceInThree) {
    EXPECT_EQ(game::endlessRestartScene(0), game::kEndlessScene);
    EXPECT_EQ(game::endlessRestartScene(1), game::kEndlessScene);
    EXPECT_EQ(game::endlessRestartScene(2), game::kEndlessNightScene);
}

// 42 is an index that no row uses. The request goes through loadScene and takes a frame to be
// handled, unlike loadSceneNow, whose result the other tests read straight after the call. The
// menu has to survive the failed request, with the notice added to it.
TEST(SceneTable, AskingForASceneTheGameLacksSaysSoOnScreenAndStays) {
    eng::MemoryStore store;
    eng::Engine engine(store);
    engine.log().setSink({});
    game::registerGameScenes(engine);
    ASSERT_TRUE(engine.loadSceneNow(game::kMenuScene));
    engine.loadScene(42);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(engine.scene()->buildIndex(), game::kMenuScene);
    ASSERT_NE(engine.scene()->find("Notice"), nullptr);
    ASSERT_NE(engine.scene()->find("Canvas/Notice/NoticeText"), nullptr);
    EXPECT_EQ(engine.scene()->find("Canvas/Notice/NoticeText")->get<eng::Label>()->text,
              "THAT MODE IS NOT IN THIS BUILD");
    // 180 frames make 3 seconds, so this notice has to last less than that.
    for (int i = 0; i < 60 * 3; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_EQ(engine.scene()->find("Notice"), nullptr) << "gone after a few seconds";
}

// Walks the modes and collects their scene indices, which shows both that no scene is listed twice
// and, by the final size, that none is left out.
TEST(ModeTable, EverySceneIsInOneModeAndEveryModeCanRunHeadless) {
    std::set<int> seen;
    for (const game::Mode& mode : game::modeTable()) {
        SCOPED_TRACE(std::string(mode.name));
        EXPECT_FALSE(mode.scenes.empty());
        for (const game::SceneEntry& s : mode.scenes) {
            EXPECT_TRUE(seen.insert(s.index).second) << "scene " << s.index << " in two modes";
            // Compares addresses, so modeOf has to return a pointer into the table itself and not
            // to a copy of the mode.
            EXPECT_EQ(game::modeOf(s.index), &mode);
        }
        ASSERT_NE(mode.watch, nullptr);
        EXPECT_NE(mode.watch(), nullptr);
        EXPECT_NE(mode.state, nullptr);
        EXPECT_GT(mode.headlessFrames, 0);
        // A mode without a pilot has nothing to play it in attract mode, so it must send the
        // attract mode back to the ride.
        if (mode.pilot) EXPECT_NE(mode.pilot(false), nullptr);
        else EXPECT_EQ(mode.attract, game::Attract::BackToRide) << "an attract mode must do something in it";
    }
    // The set holds one entry for each scene of a mode, so a table row that no mode lists would
    // make the table the larger of the two.
    EXPECT_EQ(seen.size(), game::sceneTable().size()) << "the scene table is the modes' scenes";
    EXPECT_EQ(game::modeOf(42), nullptr);
}

// Levels count from 1 and the scenes vector from 0, so level 1 is scenes[0] and is named "level
// 1". The sizes are asserted first because the loop indexes by level number. levelScene and
// levelOfScene have to undo each other for each level.
TEST(ModeTable, ALevelSceneForEveryRowOfTheLevelTable) {
    ASSERT_EQ(game::scenes::levels::levelTable().size(), static_cast<std::size_t>(game::kLevelCount));
    const game::Mode* races = game::modeOf(game::levelScene(1));
    ASSERT_NE(races, nullptr);
    ASSERT_EQ(races->scenes.size(), static_cast<std::size_t>(game::kLevelCount));
    for (int n = 1; n <= game::kLevelCount; ++n) {
        const game::SceneEntry& s = races->scenes[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(s.index, game::levelScene(n));
        EXPECT_EQ(game::levelOfScene(s.index), n);
        EXPECT_EQ(s.name, "level " + std::to_string(n));
    }
}

// The notice is requested before any scene exists and has to wait for the first load to be shown.
TEST(SceneTable, ASessionNoticeShowsOnTheFirstSceneOnlyAndOutlastsAButtonsNotice) {
    eng::MemoryStore store;
    eng::Engine engine(store);
    engine.log().setSink({});
    game::registerGameScenes(engine);
    game::showNoticeOnFirstScene(engine, "SAVE IN USE: PLAYS WITHOUT SAVING");
    ASSERT_TRUE(engine.loadSceneNow(game::kMenuScene));
    const eng::GameObject* text = engine.scene()->find("Canvas/Notice/NoticeText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->get<eng::Label>()->text, "SAVE IN USE: PLAYS WITHOUT SAVING");
    // Half a second past a button's notice, in frames: if kNoticeSeconds were 2, this would be 2.5
    // * 60 = 150.
    const int frames = static_cast<int>((game::kNoticeSeconds + 0.5f) * 60.0f);
    for (int i = 0; i < frames; ++i) engine.frame(1.0f / 60.0f);
    EXPECT_NE(engine.scene()->find("Notice"), nullptr) << "still up when a button's notice would be gone";
    // The second scene is loaded while the notice is still up, so its absence there comes from the
    // change of scene and not from its time running out.
    ASSERT_TRUE(engine.loadSceneNow(game::kEndlessScene));
    EXPECT_EQ(engine.scene()->find("Notice"), nullptr) << "once, not on every scene";
}
