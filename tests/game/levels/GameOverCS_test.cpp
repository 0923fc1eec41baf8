// The finish line: place during the race, win and loss, unlocking, first-win rewards, the
// level buttons, and a tie at the line.
#include "LevelFixture.h"
#include "engine/store/SettingsStore.h"
#include "game/state/StoredKeys.h"

namespace levels_test {
namespace {

using eng::Vec3;
namespace keys = game::keys;

// Brings a race to its end by placing a racer near the line and running a few frames. The order of
// calls decides the result: rivalCrosses() before playerCrosses() makes a loss, playerCrosses()
// alone a win. A racer that has crossed is gone from the scene, so load() must come before it is
// placed again.
class FinishLine : public LevelRace {
protected:
    /// The player crosses the line (from just before it) and the frame ends.
    void playerCrosses() {
        // At a cruising 40 units per second a frame of 1/60 s moves the rider 2/3 of a unit, so
        // three frames cover 2 units and pass the 1.5 left.
        placeRider({0.0f, 0.0f, finishZ() - 1.5f});
        world.run(3);
    }
    void rivalCrosses() {
        // Placed already past the line, so the crossing does not depend on the rival's speed.
        placeRival({-3.0f, 0.0f, finishZ() + 1.0f});
        world.run(2);
    }
    float finishZ() { return finish().object().transform().position().z - 5.0f; }
};

TEST_F(FinishLine, FirstWinOfLevel3UnlocksAndPaysOnceAndTheTextsKeepTheirSpaces) {
    load(3);
    world.store.setInt(keys::kTotalCoins, 100);
    EXPECT_FALSE(finish().NextLevel->interactable);
    playerCrosses();
    EXPECT_EQ(world.store.getInt("level4"), 1);
    EXPECT_EQ(world.store.getInt("passed4"), 1);
    // 100 + 90 for the first win of level 3.
    EXPECT_EQ(world.store.getInt(keys::kTotalCoins), 190);
    EXPECT_TRUE(finish().RewardCoins->activeSelf());
    EXPECT_EQ(finish().PosText->text, "POS  1/2");
    EXPECT_EQ(finish().WinLose->text, "YOU   WON");
    EXPECT_TRUE(finish().NextLevel->interactable);
    EXPECT_FALSE(finish().PlayerCamera->activeSelf());
    EXPECT_TRUE(finish().EnemyCamera->activeSelf());
    EXPECT_EQ(riderObject(), nullptr);
    EXPECT_EQ(logged("PlayerWon"), 1u);

    // The store belongs to world and outlives the scene, so this win meets the keys written by the
    // first; paying again would give 280.
    load(3); // a second win changes no key
    playerCrosses();
    EXPECT_EQ(world.store.getInt(keys::kTotalCoins), 190);
    EXPECT_FALSE(finish().RewardCoins->activeSelf());
    EXPECT_EQ(finish().WinLose->text, "YOU   WON");
}

TEST_F(FinishLine, RivalFirstMeansALossThatChangesNoKey) {
    load(2);
    rivalCrosses();
    EXPECT_TRUE(finish().isenemy);
    EXPECT_EQ(logged("Enemy"), 1u);
    EXPECT_EQ(scene().findWithTag("Enemy"), nullptr);
    playerCrosses();
    EXPECT_EQ(finish().PosText->text, "POS  2/2");
    EXPECT_EQ(finish().WinLose->text, "YOU   LOSE");
    EXPECT_EQ(logged("PlayerLose"), 1u);
    EXPECT_EQ(world.store.getInt("level3"), 0);
    EXPECT_EQ(world.store.getInt(keys::kTotalCoins), 0);
    EXPECT_TRUE(finish().PlayerCamera->activeSelf()) << "a loser's camera stays where it is";
    EXPECT_EQ(finish().PlayerCamera->transform().parent(), nullptr);
}

TEST_F(FinishLine, AnUnlockedNextLevelStaysEnabledAfterALoss) {
    world.store.setInt("level5", 1);
    load(4);
    EXPECT_TRUE(finish().NextLevel->interactable);
    rivalCrosses();
    playerCrosses();
    EXPECT_EQ(finish().WinLose->text, "YOU   LOSE");
    EXPECT_TRUE(finish().NextLevel->interactable);
}

TEST_F(FinishLine, PlaceShowsTwoOnEqualZAndOneAhead) {
    load(1);
    struct Case {
        float riderZ, rivalZ;
        const char* place;
    };
    // Only a rider strictly ahead is first: 60 against 50 shows 1, while 50 against 50 shows 2.
    for (const Case c : {Case{50, 50, "2"}, Case{60, 50, "1"}, Case{40, 50, "2"}}) {
        placeRider({3.0f, 0.0f, c.riderZ});
        placeRival({-3.0f, 0.0f, c.rivalZ});
        // Called directly, since a whole frame would move the racers off the z values being
        // compared.
        finish().update();
        EXPECT_EQ(finish().TheNumberText->text, c.place) << c.riderZ << " vs " << c.rivalZ;
    }
}

// Equal z shows place 2 while riding, yet a tie at the line itself counts as a win and unlocks
// level 2.
TEST_F(FinishLine, ATieAtTheLineGoesToThePlayer) {
    load(1);
    placeRider({3.0f, 0.0f, finishZ() - 1.0f});
    placeRival({-3.0f, 0.0f, finishZ() - 1.0f});
    world.run(3);
    EXPECT_EQ(finish().WinLose->text, "YOU   WON");
    EXPECT_EQ(world.store.getInt("level2"), 1);
}

TEST_F(FinishLine, LevelButtonsLoadByBuildIndexAndLevel6LeadsToTheEndlessRun) {
    struct Case {
        int level;
        const char* button;
        int loads;
    };
    // Level 6 comes first because its coin check needs an empty purse: the win on level 3 would
    // add 90 to the expected 180.
    for (const Case c : {Case{6, "NextLevelButton", game::kEndlessScene}, Case{3, "RestartButton", 3},
                         Case{2, "PreviousLevelButton", 1}, Case{3, "PreviousLevelButton", 2}}) {
        SCOPED_TRACE(c.button);
        load(c.level);
        playerCrosses();
        if (c.level == 6) {
            EXPECT_EQ(world.store.getInt("level7"), 1);
            EXPECT_EQ(world.store.getInt("passed7"), 1);
            EXPECT_EQ(world.store.getInt(keys::kTotalCoins), 180);
        }
        ASSERT_TRUE(button(c.button).accepting());
        button(c.button).tap();
        // The tap only asks for the load; the frame carries it out.
        world.run(1);
        EXPECT_EQ(scene().buildIndex(), c.loads);
    }
    // Level 1 goes back through MAIN MENU only (it resets the crash's time scale).
    load(1);
    playerCrosses();
    EXPECT_FALSE(scene().find("PreviousLevelButton"));
}

} // namespace
} // namespace levels_test
