// The scene table: every row registers and loads, indices are unique and rising, and the
// endless restart's draw picks the variant by the table's constants.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Engine.h"
#include "engine/store/MemoryStore.h"
#include "game/scenes/SceneTable.h"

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
        ASSERT_TRUE(engine.loadSceneNow(row.index));
        EXPECT_EQ(engine.scene()->buildIndex(), row.index);
        EXPECT_EQ(engine.scene()->name(), row.name);
    }
    EXPECT_TRUE(seen.count(game::kMenuScene) && seen.count(game::kEndlessScene) && seen.count(game::kEndlessNightScene));
}

TEST(SceneTable, RestartDrawAndLevelIndices) {
    EXPECT_EQ(game::endlessRestartScene(0), game::kEndlessScene);
    EXPECT_EQ(game::endlessRestartScene(1), game::kEndlessScene);
    EXPECT_EQ(game::endlessRestartScene(2), game::kEndlessNightScene);
    EXPECT_EQ(game::levelScene(1), 1);
    EXPECT_EQ(game::levelScene(6), 6);
}
