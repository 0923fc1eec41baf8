// Duel rider: first run and the shared tutorial, turning, the wheelie table, jumping,
// the fall height, the contact table, repeated crashes, and the best kill score.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "tests/game/duel/DuelWorld.h"

namespace {

using testing_support::DuelWorld;

// The world leaves "steer" unset on a first run, so the 2.0 read back was stored by the rider. The
// tutorial holds the time scale at 0.2 and the engine sound off until FinishedTutorial restores
// both.
TEST(DuelStartup, FirstRunShowsTheTutorialAndASecondRiderSeesBegin1Taken) {
    DuelWorld w({.firstRun = true, .withMatch = false}); // the match's sound step sets the volume too
    w.run(3);
    game::DuelMov& r = *w.rider;
    EXPECT_TRUE(r.istutorial);
    EXPECT_FLOAT_EQ(w.timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(w.h.engine.audio().masterVolume, 0.0f);
    EXPECT_TRUE(DuelWorld::shown(r.TheTutorial));
    EXPECT_FLOAT_EQ(w.store().getFloat("steer"), 2.0f);
    EXPECT_EQ(w.store().getInt("begin1"), 1);
    EXPECT_FALSE(r.VehicleSound->isPlaying());
    r.FinishedTutorial();
    EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
    EXPECT_TRUE(r.VehicleSound->isPlaying());

    // "begin1" is the endless rider's too: once set, no duel tutorial either.
    DuelWorld later;
    later.run(2);
    EXPECT_FALSE(later.rider->istutorial);
    EXPECT_TRUE(later.rider->VehicleSound->isPlaying());
}

// Full right steering at a stored "steer" of 2 turns 100 degrees per second, about 1.67 in one
// frame. At 0 the same input must not turn the rider at all.
TEST(DuelMotion, TurnRateFollowsHGainAndSteer) {
    const struct {
        float steer;
        float degreesPerFrame;
    } cases[] = {{2.0f, 100.0f / 60.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        DuelWorld w({.withMatch = false, .steer = c.steer});
        w.run(10); // settled on the floor
        const float before = w.heading();
        w.rider->h = 1.0f;
        w.rider->SteerValue = 1.0f;
        w.rider->RightDown(); // keeps h at 1 through the ramp
        w.run(1);
        EXPECT_NEAR(w.heading() - before, c.degreesPerFrame, 1e-3f) << "steer " << c.steer;
    }
}

TEST(DuelMotion, GroundSpeedIsTheSpeedValueSquared) {
    DuelWorld w({.withMatch = false});
    w.run(10);
    const eng::Vec3 a = w.position();
    w.run(60);
    EXPECT_NEAR(w.position().z - a.z, 25.0f, 0.6f); // speed 5 -> 25 units per second
}

// Bikes 0 to 7 have their own wheelie speeds, while the indices 9 and -1 match no entry and keep
// the normal 5. The sound pitch and the lower steering multiplier apply to these as well. Letting
// go brings back speed 5 and multiplier 10.
TEST(DuelWheelie, SpeedByBike) {
    const struct {
        int select;
        float speed;
    } cases[] = {{0, 10}, {1, 7}, {2, 8}, {3, 9}, {4, 9}, {5, 9}, {6, 9}, {7, 9}, {9, 5}, {-1, 5}};
    for (const auto& c : cases) {
        DuelWorld w({.select = c.select, .withMatch = false});
        w.run(1);
        w.rider->WheelieDown();
        w.run(1);
        EXPECT_FLOAT_EQ(w.rider->speed, c.speed) << "bike " << c.select;
        EXPECT_FLOAT_EQ(w.rider->VehicleSound->pitch, 1.3f);
        EXPECT_FLOAT_EQ(w.rider->SteerMultiplier, 2.5f);
        w.rider->WheelieUp();
        w.run(1);
        EXPECT_FLOAT_EQ(w.rider->speed, 5.0f);
        EXPECT_FLOAT_EQ(w.rider->SteerMultiplier, 10.0f);
    }
}

TEST(DuelJump, PressedInTheAirWaitsForLandingAndHeldRepeatsAtEachLanding) {
    DuelWorld w({.withMatch = false});
    w.run(10);
    const float ground = w.position().y;
    w.rider->jumpDown();
    w.run(1);
    // Gravity already counts in the take-off frame: 15 - 20 / 60 is about 14.67.
    EXPECT_FLOAT_EQ(w.rider->moveDirection.y, 15.0f - 20.0f / 60.0f);
    w.rider->jumpup();
    w.run(20); // rising
    EXPECT_GT(w.position().y, ground + 3.0f);
    w.rider->jumpDown(); // in the air: nothing yet
    w.run(1);
    // This is the 22nd frame since take-off, so the speed should be about 15 - 22 / 3 = 7.67,
    // under the bound of 8.01. A jump accepted in the air would have put it back near 14.67.
    EXPECT_LT(w.rider->moveDirection.y, 15.0f - 21.0f * 20.0f / 60.0f + 0.01f);

    int takeOffs = 0;
    float last = w.rider->moveDirection.y;
    for (int i = 0; i < 300; ++i) {
        w.run(1);
        // In flight the vertical speed falls by a third of a unit per frame, so a rise of more
        // than 1 marks a take-off. The button is still held from the press in the air: the first
        // landing comes some 68 frames into the loop and the next ones about 90 apart, which fits
        // three into 300.
        if (w.rider->moveDirection.y > last + 1.0f) ++takeOffs;
        last = w.rider->moveDirection.y;
    }
    EXPECT_GE(takeOffs, 3); // a jump takes 1.5 s: 5 s of holding jump again at every landing
}

// The limit itself counts as a fall, and -19.99 does not. A fall has the effects of a crash:
// "dead" is stored, time slows to 0.4, the HUD goes and the ragdoll camera comes on.
TEST(DuelFall, ExactlyMinus20IsAFall) {
    for (float y : {-19.99f, -20.0f}) {
        DuelWorld w({.withMatch = false});
        w.run(1);
        // A working mover would apply gravity and shift y away from the exact height under test.
        w.riderObject->get<eng::CharacterMover>()->setEnabled(false); // placed, not moved
        w.riderObject->transform().setPosition({0.0f, y, 0.0f});
        w.run(1);
        EXPECT_EQ(w.rider->isdead, y <= -20.0f) << y;
        EXPECT_EQ(w.store().getInt("dead"), y <= -20.0f ? 1 : 0) << y;
        if (y <= -20.0f) {
            EXPECT_FLOAT_EQ(w.timeScale(), 0.4f);
            EXPECT_FALSE(DuelWorld::shown(w.rider->OnScreenHud));
            EXPECT_TRUE(DuelWorld::shown(w.rider->RagdollCam));
        }
    }
}

// Two outcomes are told apart: over ends the match, and crash also stores "dead" and shows the
// ragdoll camera. A "gameover" collision ends the match without a crash, and as a trigger the same
// tag does nothing. The handlers are called directly, so no physics contact is needed.
TEST(DuelContacts, TheContactTable) {
    const struct {
        const char* tag;
        bool trigger;
        bool crash;
        bool over;
    } cases[] = {{"obstacle", true, true, true}, {"obstacle", false, true, true},  {"Enemy", true, true, true},
                 {"Enemy", false, true, true},   {"gameover", false, false, true}, {"gameover", true, false, false},
                 {"coin", false, false, false},  {"Player", true, false, false}};
    for (const auto& c : cases) {
        // isdead stays set once the match is over, so every row needs a new world.
        DuelWorld w({.withMatch = false});
        w.run(2);
        eng::GameObject& other = w.tagged(c.tag);
        if (c.trigger) w.rider->onTriggerEnter(other);
        else w.rider->onCollisionEnter(other);
        const std::string what = std::string(c.tag) + (c.trigger ? " trigger" : " collision");
        EXPECT_EQ(w.rider->isdead, c.over) << what;
        EXPECT_EQ(w.store().getInt("dead"), c.crash ? 1 : 0) << what;
        EXPECT_EQ(DuelWorld::shown(w.rider->RagdollCam), c.crash) << what;
    }
}

TEST(DuelContacts, PickupsRaiseCoinsAndKillScoreAndSomeWorkAfterTheEnd) {
    DuelWorld w({.withMatch = false});
    w.run(2);
    for (const char* tag : {"disc", "coin", "speed", "magnet"}) w.rider->onTriggerEnter(w.tagged(tag));
    EXPECT_EQ(w.rider->coins, 3 + 1 + 5 + 7);
    // The 1 in the coins sum is missing here: a plain coin raises coins but not coinsEarned.
    EXPECT_EQ(w.rider->coinsEarned, 3 + 5 + 7);
    EXPECT_EQ(w.rider->score, 10 + 110 + 320);
    EXPECT_TRUE(w.h.engine.log().contains("speed"));
    w.run(1);
    EXPECT_FLOAT_EQ(w.rider->speed, 8.0f);

    w.rider->DeadActions();
    for (const char* tag : {"disc", "coin", "speed"}) w.rider->onTriggerEnter(w.tagged(tag));
    // Disc, coin and speed add nothing after the end, so coins stay at 16 until the magnet's 7
    // make 23.
    EXPECT_EQ(w.rider->coins, 16);
    w.rider->onTriggerEnter(w.tagged("magnet")); // still counts after the crash
    w.rider->onTriggerEnter(w.tagged("tele"));
    EXPECT_EQ(w.rider->coins, 23);
    EXPECT_TRUE(w.rider->isTele);
}

TEST(DuelCrash, RepeatedCrashContactsAfterTheMatchRunTheCrashAgain) {
    DuelWorld w({.withMatch = false});
    w.run(2);
    eng::GameObject& enemy = w.tagged("Enemy");
    w.rider->onTriggerEnter(enemy);
    w.run(3);
    const int shows = w.ads.shows();
    // Time scale and camera are put back by hand, so that the checks below can see a second crash
    // set them again. The ad count is taken just before for the same reason.
    w.h.engine.time().timeScale = 1.0f;
    w.rider->RagdollCam->setActive(false);
    w.rider->onCollisionEnter(enemy); // the parked bike bumped by an opponent
    EXPECT_FLOAT_EQ(w.timeScale(), 0.4f);
    EXPECT_TRUE(DuelWorld::shown(w.rider->RagdollCam));
    EXPECT_EQ(w.ads.shows(), shows + 1); // another ShowAd: the crash ran again
}

// An equal score is no new best: 4 against 4 leaves BestKills alone. The match's 10 coins are paid
// either way, 100 + 10 = 110, and a new best adds 300 for 410. The new-best banner takes the place
// of the game-over image at first.
TEST(DuelGameOver, BestKillsNeedsStrictlyMoreAndPays300) {
    const struct {
        int best;
        int score;
        bool newBest;
    } cases[] = {{0, 1, true}, {4, 4, false}, {5, 3, false}};
    for (const auto& c : cases) {
        DuelWorld w({.withMatch = false});
        w.store().setInt("BestKills", c.best);
        w.store().setInt("totalcoins", 100);
        w.run(1);
        w.rider->score = c.score;
        w.rider->coins = 10;
        w.rider->coinsEarned = 3;
        // Set directly, without a crash contact, so "dead" must stay 0 in the store.
        w.rider->isdead = true; // the clock ran out: no crash
        w.run(2);
        const std::string what = std::to_string(c.best) + " vs " + std::to_string(c.score);
        EXPECT_EQ(w.store().getInt("BestKills"), c.newBest ? c.score : c.best) << what;
        EXPECT_EQ(w.store().getInt("totalcoins"), 110 + (c.newBest ? 300 : 0)) << what;
        EXPECT_EQ(w.store().getInt("Kills"), c.score) << what;
        EXPECT_EQ(w.store().getInt("dead"), 0) << what;
        EXPECT_EQ(DuelWorld::shown(w.rider->BestScore), c.newBest) << what;
        EXPECT_EQ(DuelWorld::shown(w.rider->GameOverImage), !c.newBest) << what;
        EXPECT_EQ(DuelWorld::text(w.rider->TheDistanceTex), "") << what;
        EXPECT_TRUE(w.rider->thecol->isTrigger()) << what;
        w.run(150); // past the new-best banner's 2 s
        // The bonus row, on either path: what was paid besides the match's coins.
        EXPECT_EQ(DuelWorld::text(w.rider->CoinText[3]), c.newBest ? "+303" : "+3") << what;
    }
}

} // namespace
