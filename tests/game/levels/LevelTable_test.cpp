// The level table: six courses getting harder, each one rideable from start to finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "game/levels/MoveMent.h"
#include "game/levels/RivalPace.h"
#include "game/scenes/levels/LevelTable.h"

namespace levels_test {
namespace {

using namespace game::scenes::levels;

std::vector<int> openOf(const ObstacleRow& row, int lanes) {
    std::vector<int> open;
    for (int lane = 0; lane < lanes; ++lane)
        if (std::find(row.blocked.begin(), row.blocked.end(), lane) == row.blocked.end()) open.push_back(lane);
    return open;
}

// How hard each rival is for the course it rides is measured by the level races' program
// check (the autopilot's margin, level by level); here, that every rival can be beaten.
TEST(LevelTable, SixLevelsGetLongerAndEveryRivalCanBeCaught) {
    const auto& t = levelTable();
    ASSERT_EQ(t.size(), 6u);
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].number, static_cast<int>(i) + 1);
        EXPECT_LT(t[i].rival.rowSpeed, game::levels::kCruiseSpeed) << "a cruising player gains in the rows";
        EXPECT_LT(t[i].rival.straightSpeed, game::levels::kWheelieSpeed) << "a wheelie gains on the straights";
        if (i == 0) continue;
        EXPECT_GT(t[i].length, t[i - 1].length);
        EXPECT_NE(t[i].scenery, t[i - 1].scenery);
        EXPECT_NE(t[i].palette.sky, t[i - 1].palette.sky);
    }
    EXPECT_EQ(&levelSpec(0), &levelSpec(1)); // out of range: level 1
}

// Every row leaves a lane open, and from every open lane of a row some open lane of the
// next is at most one lane change away, with road enough to make it at cruising speed.
TEST(LevelTable, EveryCourseCanBeRiddenThrough) {
    for (const LevelSpec& level : levelTable()) {
        SCOPED_TRACE(level.title);
        const std::vector<ObstacleRow> rows = obstacleRows(level);
        ASSERT_GT(rows.size(), 4u);
        EXPECT_EQ(rows, obstacleRows(level)) << "the same course every time";
        EXPECT_GE(rows.front().z, kStartClear);
        EXPECT_LE(rows.back().z + kObstacleDepth, level.length - kFinishClear);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::vector<int> open = openOf(rows[i], level.lanes);
            ASSERT_FALSE(open.empty()) << "row at " << rows[i].z;
            if (i == 0) continue;
            EXPECT_GE(rows[i].z - rows[i - 1].z, 55.0f);
            const std::vector<int> before = openOf(rows[i - 1], level.lanes);
            const bool reachable = std::any_of(before.begin(), before.end(), [&](int a) {
                return std::any_of(open.begin(), open.end(), [&](int b) { return std::abs(a - b) <= 1; });
            });
            EXPECT_TRUE(reachable) << "row at " << rows[i].z;
        }
    }
}

// The rival's pace: flat out from the line to just before the first row, its row pace
// through each row, its straight speed between them.
TEST(LevelTable, TheRivalLaunchesThenSlowsForEveryRow) {
    for (const LevelSpec& level : levelTable()) {
        SCOPED_TRACE(level.title);
        game::levels::RivalPace pace;
        pace.straightSpeed = level.rival.straightSpeed;
        pace.stretches = rivalStretches(level);
        const std::vector<ObstacleRow> rows = obstacleRows(level);
        EXPECT_EQ(pace.paceAt(0.0f), kRivalLaunchSpeed);
        EXPECT_EQ(pace.paceAt(rows.front().z - kRivalSlowBefore - 1.0f), kRivalLaunchSpeed);
        for (const ObstacleRow& row : rows) {
            for (float z : {row.z - kRivalSlowBefore, row.z, row.z + kObstacleDepth + kRivalSlowAfter - 0.1f})
                EXPECT_EQ(pace.paceAt(z), level.rival.rowSpeed) << z;
        }
        EXPECT_EQ(pace.paceAt(rows.back().z + kObstacleDepth + kRivalSlowAfter), level.rival.straightSpeed);
        EXPECT_EQ(pace.paceAt(level.length), level.rival.straightSpeed);
    }
}

} // namespace
} // namespace levels_test
