// Endless rider: the crash paths, the quiet end, the game-over step with its stored totals,
// the best score and its banner, and the restart.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "tests/game/endless/RiderWorld.h"

namespace {

using testing_support::RiderWorld;

// The state straight after a crash. The ad counts hold only for a world that has seen exactly one
// crash, since each further contact requests another ad. The text in `what` tells which way of
// crashing failed.
void expectCrashed(RiderWorld& w, const std::string& what) {
    game::MoveMentEndless& r = *w.rider;
    EXPECT_EQ(w.store().getInt("dead"), 1) << what;
    EXPECT_TRUE(r.isdead) << what;
    EXPECT_FALSE(r.VehicleSound->isPlaying()) << what;
    EXPECT_FLOAT_EQ(w.timeScale(), 0.4f) << what;
    EXPECT_FLOAT_EQ(r.speed, 0.0f) << what;
    EXPECT_FALSE(r.SpeedWarp->object().activeSelf()) << what;
    EXPECT_FALSE(RiderWorld::shown(r.TheModel)) << what;
    EXPECT_FALSE(RiderWorld::shown(r.Playercam)) << what;
    EXPECT_TRUE(RiderWorld::shown(r.RagdollCam)) << what;
    EXPECT_TRUE(RiderWorld::shown(r.GameOverObjects)) << what;
    EXPECT_EQ(w.ads.shows(), 1) << what;   // the ad loaded at start-up
    EXPECT_EQ(w.ads.created(), 2) << what; // ...and the next one requested
}

// Each way of crashing gets a new world, because the ad counts and the stored "dead" would carry
// over. The wheelie is pressed and given a frame first, so the crash has to interrupt a control in
// use.
TEST(RiderCrash, ObstacleEnemyAndNearMissCrashRunTheSequence) {
    for (const char* how : {"obstacle", "Enemy", "DeadActions"}) {
        RiderWorld w;
        w.run(1);
        w.rider->WheelieDown();
        w.run(1);
        // Wrapped in a string because comparing two C strings with == would compare their
        // addresses.
        if (std::string(how) == "DeadActions") w.rider->DeadActions();
        else w.rider->onCollisionEnter(w.tagged(how));
        expectCrashed(w, how);
    }
}

// A rider already dead is not skipped: one ad is created at start-up and one more for each
// contact, which makes 3.
TEST(RiderCrash, EveryContactRunsTheSequenceAgain) {
    RiderWorld w;
    w.run(1);
    w.rider->onCollisionEnter(w.tagged("obstacle"));
    w.rider->onCollisionEnter(w.tagged("obstacle"));
    EXPECT_EQ(w.ads.created(), 3); // GAds asked twice
}

// This rider has no body, so nothing moves it and the frame sees a height of exactly -20: the
// limit itself counts as a fall. Unlike a contact crash, the fall is also checked to hide the HUD,
// the controls and the pause button.
TEST(RiderCrash, FallAtMinusTwentyHidesTheHudAndCrashes) {
    RiderWorld w;
    w.riderObject->transform().setPosition({0, -20, 0});
    w.run(1);
    expectCrashed(w, "fall");
    EXPECT_FALSE(RiderWorld::shown(w.rider->OnScreenHud));
    EXPECT_FALSE(RiderWorld::shown(w.rider->TheControls));
    EXPECT_FALSE(RiderWorld::shown(w.rider->PauseTheGame));
}

// This end sets isdead and stops the rider and its sound, but leaves the stored "dead" at 0, the
// time scale at 1 and the model in view. The interstitial is still shown.
TEST(RiderCrash, GameoverContactEndsTheRunQuietly) {
    RiderWorld w;
    w.run(1);
    w.rider->onCollisionEnter(w.tagged("gameover"));
    game::MoveMentEndless& r = *w.rider;
    EXPECT_TRUE(r.isdead);
    EXPECT_FLOAT_EQ(r.speed, 0.0f);
    EXPECT_FALSE(r.VehicleSound->isPlaying());
    EXPECT_EQ(w.store().getInt("dead"), 0);
    EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
    EXPECT_TRUE(RiderWorld::shown(r.TheModel));
    EXPECT_TRUE(RiderWorld::shown(r.Playercam));
    EXPECT_FALSE(RiderWorld::shown(r.RagdollCam));
    EXPECT_EQ(w.ads.shows(), 1);
    w.run(1); // the game-over step takes over
    EXPECT_FALSE(RiderWorld::shown(r.OnScreenHud));
    EXPECT_TRUE(RiderWorld::shown(r.GameOverImage));
}

/// A rider at z = 1000 that has collected `coins`, crashed after one frame.
RiderWorld& crashedAt1000(RiderWorld& w, int coins) {
    // Distance scores one point per 20 units, so z = 1000 gives the 50 that the tests below
    // expect.
    w.riderObject->transform().setPosition({0, 1.1f, 1000});
    w.run(1);
    // Set after the first frame and followed by another, so that the coin label has shown the
    // count before the crash.
    w.rider->coins = coins;
    w.run(1);
    EXPECT_EQ(RiderWorld::text(w.rider->CoinText[0]), std::to_string(coins));
    w.rider->onCollisionEnter(w.tagged("obstacle"));
    return w;
}

// The rider needs a body here because its collider is checked to become a trigger. The two floor
// tiles reach from z = 950 to 1050 and give it ground at 1000.
TEST(RiderGameOver, FirstRunIsANewBestWithBonusAndBanner) {
    RiderWorld w({.body = true}, [](eng::Scene& s) { RiderWorld::floor(s, 950.0f, 2); });
    crashedAt1000(w, 4);
    game::MoveMentEndless& r = *w.rider;
    r.CoinText[3]->text = "keep";
    // A rider with a body can leave z = 1000 during the frames before the crash, so the expected
    // score is worked out from where it really is.
    const float z = w.riderObject->transform().position().z;
    w.run(1);
    EXPECT_FLOAT_EQ(r.score, z / 20.0f);
    EXPECT_FLOAT_EQ(w.store().getFloat("bestscore"), r.score);
    EXPECT_FLOAT_EQ(w.store().getFloat("score"), r.score);
    EXPECT_EQ(w.store().getInt("totalcoins"), 4 + 300);
    EXPECT_EQ(RiderWorld::text(r.BestDistanceText[0]), "50");
    EXPECT_EQ(RiderWorld::text(r.BestDistanceText[1]), "50");
    EXPECT_EQ(RiderWorld::text(r.TheDistanceTex), std::to_string(r.finalDist) + " M");
    EXPECT_TRUE(RiderWorld::shown(r.BestScore));
    EXPECT_FALSE(RiderWorld::shown(r.GameOverImage));
    EXPECT_FALSE(RiderWorld::shown(r.OnScreenHud));
    EXPECT_TRUE(r.thecol->isTrigger());
    EXPECT_EQ(r.GameOverObjects->transform().parent(), nullptr);

    // With the game-over frame above these make 300 frames, the last ones with the banner; the two
    // after them carry the clock past its end.
    w.run(299); // 2 s of game time at the crash's 0.4 is 5 s of real time
    EXPECT_TRUE(RiderWorld::shown(r.BestScore));
    w.run(2);
    EXPECT_FALSE(RiderWorld::shown(r.BestScore));
    EXPECT_TRUE(RiderWorld::shown(r.GameOverImage));
    EXPECT_EQ(RiderWorld::text(r.CoinText[1]), "4");
    EXPECT_EQ(RiderWorld::text(r.ScoreText[1]), "50");
    EXPECT_EQ(RiderWorld::text(r.CoinText[2]), "304");
    EXPECT_EQ(RiderWorld::text(r.CoinText[3]), "+300") << "the bonus row shows the new best's 300 that was paid";
    // Totals are stored once, however long the game-over screen stays.
    EXPECT_EQ(w.store().getInt("totalcoins"), 304);
    EXPECT_FLOAT_EQ(w.store().getFloat("score"), r.score);
}

// The bonus row leaves out coins collected one by one: 7 from the magnet and 300 for the best make
// 307, while the purse gets all 9 run coins and the 300.
TEST(RiderGameOver, ANewBestsBonusRowCountsThePickupsBonusAndThe300) {
    RiderWorld w;
    crashedAt1000(w, 2);
    game::MoveMentEndless& r = *w.rider;
    r.onTriggerEnter(w.tagged("magnet")); // +7 bonus coins
    w.run(302);
    ASSERT_TRUE(RiderWorld::shown(r.GameOverImage));
    EXPECT_EQ(RiderWorld::text(r.CoinText[3]), "+307");
    EXPECT_EQ(w.store().getInt("totalcoins"), 9 + 300);
}

// A best must be beaten, not matched: 1000 / 20 equals the stored 50, so no 300 is paid and the
// game-over image comes at once, without the banner's wait. The totals still grow, 1000 + 50 and
// 20 + 2.
TEST(RiderGameOver, EqualBestIsNoNewBest) {
    RiderWorld w;
    w.store().setFloat("bestscore", 50.0f);
    w.store().setFloat("score", 1000.0f);
    w.store().setInt("totalcoins", 20);
    crashedAt1000(w, 2);
    w.run(1);
    game::MoveMentEndless& r = *w.rider;
    EXPECT_FLOAT_EQ(r.score, 50.0f); // no pickups, no boost: the distance alone
    EXPECT_FLOAT_EQ(w.store().getFloat("bestscore"), 50.0f);
    EXPECT_FLOAT_EQ(w.store().getFloat("score"), 1050.0f);
    EXPECT_EQ(w.store().getInt("totalcoins"), 22);
    EXPECT_FALSE(RiderWorld::shown(r.BestScore));
    EXPECT_TRUE(RiderWorld::shown(r.GameOverImage));
    EXPECT_EQ(RiderWorld::text(r.BestDistanceText[1]), "50");
    EXPECT_EQ(RiderWorld::text(r.ScoreText[1]), "50");
    EXPECT_EQ(RiderWorld::text(r.CoinText[1]), "2");
    EXPECT_EQ(RiderWorld::text(r.CoinText[2]), "22");
    EXPECT_EQ(RiderWorld::text(r.CoinText[3]), "+0");
    EXPECT_EQ(RiderWorld::text(r.TheDistanceTex), "1000 M");
}

// Comparisons with NaN are false and nothing exceeds plus infinity, so either one, taken as it is,
// would block every later best.
TEST(RiderGameOver, ANonFiniteStoredBestScoreCountsAsNoneWithOneLine) {
    for (const float stored : {std::nanf(""), HUGE_VALF, -HUGE_VALF}) {
        RiderWorld w;
        w.store().setFloat("bestscore", stored);
        w.store().setFloat("score", stored);
        // Cleared here so that the count below covers only what the run itself logs.
        w.h.engine.log().clearCaptured();
        crashedAt1000(w, 3);
        w.run(3);
        SCOPED_TRACE(stored);
        EXPECT_FLOAT_EQ(w.store().getFloat("bestscore"), 50.0f); // a new best over the default 0
        EXPECT_FLOAT_EQ(w.store().getFloat("score"), 50.0f);
        EXPECT_EQ(w.store().getInt("totalcoins"), 3 + 300);
        EXPECT_TRUE(RiderWorld::shown(w.rider->BestScore));
        int lines = 0;
        // A match at position 0 means the line begins with this text; each such line adds 1.
        // Several frames pass after the crash, so a warning repeated every frame would show up
        // here.
        for (const auto& line : w.h.engine.log().captured()) lines += line.find("stored \"bestscore\" was") == 0;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE(w.h.engine.log().contains("stored \"score\" was"));
    }
}

TEST(RiderGameOver, PickupsAfterTheCrashCountUntilTheBankAndFire1TogglesTheStuffHolder) {
    RiderWorld w;
    // A best out of reach keeps the 300 bonus and the banner out of the sums, so the game-over
    // image is due after a single frame.
    w.store().setFloat("bestscore", 1e9f);
    w.store().setInt("totalcoins", 20);
    crashedAt1000(w, 2);
    game::MoveMentEndless& r = *w.rider;
    r.onTriggerEnter(w.tagged("magnet")); // after the crash, before the game-over step
    w.run(1);
    EXPECT_EQ(RiderWorld::text(r.CoinText[1]), "9");
    EXPECT_EQ(RiderWorld::text(r.CoinText[3]), "+7");
    // The distance gives 50 and the magnet the other 320.
    EXPECT_EQ(RiderWorld::text(r.ScoreText[1]), "370");
    EXPECT_EQ(w.store().getInt("totalcoins"), 29);
    // Once banked, the run's tallies are closed: what it shows is what the purse got.
    eng::GameObject& late = w.tagged("magnet");
    // Both ways in are tried, the trigger handler and TheCoin called directly; neither may change
    // the coins, the score or the purse now.
    r.onTriggerEnter(late);
    r.TheCoin(w.tagged("coin"));
    w.run(1);
    EXPECT_EQ(r.coins, 9);
    EXPECT_EQ(RiderWorld::text(r.CoinText[1]), "9");
    EXPECT_EQ(RiderWorld::text(r.ScoreText[1]), "370");
    EXPECT_EQ(w.store().getInt("totalcoins"), 29);
    EXPECT_TRUE(late.activeSelf()); // left where it was
    // The button is down for one frame and up for the next, so every turn is a new press and flips
    // the holder once.
    for (bool expected : {false, true, false}) {
        w.beforeNextFrame([](eng::Input& in) { in.setVirtualButton("Fire1", true); });
        w.run(1);
        w.beforeNextFrame([](eng::Input& in) { in.setVirtualButton("Fire1", false); });
        w.run(1);
        EXPECT_EQ(RiderWorld::shown(w.rider->StuffHolder), expected);
    }
}

// The purse starts 5 below the limit, so the 10 run coins alone would overflow it, and signed
// overflow is undefined in C++.
TEST(RiderGameOver, CoinTotalStopsAtTheLargestInteger) {
    RiderWorld w;
    w.store().setInt("totalcoins", INT32_MAX - 5);
    crashedAt1000(w, 10);
    w.run(1);
    EXPECT_EQ(w.store().getInt("totalcoins"), INT32_MAX); // run coins and the 300 bonus saturate
}

TEST(RiderGameOver, RestartLoadsSceneSevenOrEight) {
    RiderWorld w;
    w.run(1);
    for (int i = 0; i < 12; ++i) {
        w.rider->RestartGame();
        // Copied before the frame runs, because the scene load replaces the rider that holds it.
        const int drawn = w.rider->rand;
        ASSERT_GE(drawn, 0);
        ASSERT_LE(drawn, 2);
        w.run(1);
        // A draw of 2 leads to scene 8, while 0 and 1 both lead to scene 7.
        EXPECT_EQ(w.scene().buildIndex(), drawn == 2 ? 8 : 7);
        // The old rider went with its scene, so the pointer must be fetched again before the next
        // restart uses it.
        w.rider = w.scene().findWithTag("Player")->get<game::MoveMentEndless>();
    }
}

} // namespace
