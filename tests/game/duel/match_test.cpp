// Arena match: the slider and "steer" on a fresh save, the clock, the kill message, the
// pause, lives bought with coins or a rewarded video.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/game/duel/DuelWorld.h"

namespace {

using testing_support::DuelWorld;

// One frame is enough for both: after it the slider and the stored "steer" must already agree on
// 2, though the save held no value of its own.
TEST(ArenaMatch, FreshSaveFirstFrameSteerAndSliderBothRead2) {
    DuelWorld w({.firstRun = true});
    w.run(1);
    EXPECT_FLOAT_EQ(w.match->sensivity->value, 2.0f);
    EXPECT_FLOAT_EQ(w.store().getFloat("steer"), 2.0f);
}

// The value travels both ways. At the start the stored 0 is raised to the slider's low end, 0.5,
// and written back in the same frame; after that the slider leads, so dragging it to 3 changes the
// store one frame later.
TEST(ArenaMatch, SliderRangeNeverGoesDead) {
    DuelWorld w({.steer = 0.0f}); // a stored 0 could not turn
    w.run(1);
    EXPECT_FLOAT_EQ(w.match->sensivity->value, 0.5f);
    EXPECT_FLOAT_EQ(w.store().getFloat("steer"), 0.5f);
    w.match->sensivity->value = 3.0f; // dragged
    w.run(1);
    EXPECT_FLOAT_EQ(w.store().getFloat("steer"), 3.0f);
}

// Steps of 0.25 are exact in binary, so 0.5 goes to 0.25 and then to exactly 0, never slightly
// below it. That pins the boundary itself as the end of the match.
TEST(ArenaMatch, ClockAtExactlyZeroEndsTheMatchWithoutACrash) {
    DuelWorld w;
    w.run(1, 0.25f);
    w.match->TheTime = 0.5f;
    w.run(1, 0.25f);
    EXPECT_FALSE(w.rider->isdead);
    EXPECT_EQ(DuelWorld::text(w.match->TimeText), "0"); // 0.25 rounds to 0
    w.run(1, 0.25f);                                    // exactly 0
    EXPECT_TRUE(w.rider->isdead);
    // Running out of time sets isdead but not the stored "dead", which is why the ragdoll camera
    // below stays hidden.
    EXPECT_EQ(w.store().getInt("dead"), 0);
    w.run(3);
    EXPECT_FLOAT_EQ(w.match->TheTime, 0.0f); // stops with the rider
    EXPECT_FALSE(DuelWorld::shown(w.rider->RagdollCam));
}

TEST(ArenaMatch, KillMessageShowsFromTheNextFrameForAbout2Seconds) {
    DuelWorld w;
    w.run(1);
    EXPECT_EQ(w.store().getInt("Kills"), 0);
    // The two keys are set by hand in place of a real kill; the match learns of one only by
    // reading them on its next frame.
    w.store().setInt("HasCollide", 1);
    w.store().setInt("Kills", 1);
    w.run(1);
    EXPECT_TRUE(w.match->KillText->object().activeSelf());
    EXPECT_EQ(DuelWorld::text(w.match->KillText), "1 KILL");
    EXPECT_TRUE(w.match->passed);
    w.run(118); // 2 s after the first frame that read 1, minus a frame
    EXPECT_TRUE(w.match->KillText->object().activeSelf());
    w.run(3);
    EXPECT_EQ(w.store().getInt("HasCollide"), 0);
    EXPECT_FALSE(w.match->KillText->object().activeSelf());
    EXPECT_FALSE(w.match->passed);
}

TEST(ArenaMatch, PauseStopsClockAndRiderAndResumeRestoresThem) {
    DuelWorld w;
    w.run(10);
    w.match->PauseTheGame();
    // Read after the pause call, so a difference can only come from the 30 paused frames.
    const float t = w.match->TheTime;
    const eng::Vec3 at = w.position();
    w.run(30);
    EXPECT_EQ(w.store().getInt("pause"), 1);
    EXPECT_FLOAT_EQ(w.match->TheTime, t);
    EXPECT_NEAR(w.position().z, at.z, 1e-4f);
    EXPECT_FALSE(DuelWorld::shown(w.match->Hud));
    EXPECT_TRUE(DuelWorld::shown(w.match->PauseHolder));
    w.match->resumeGame();
    w.run(1);
    EXPECT_LT(w.match->TheTime, t);
    EXPECT_TRUE(DuelWorld::shown(w.match->Hud));
}

// A life costs 300 coins, so 300 coins and 9 lives become 0 and 10. Ten is the cap, and a purchase
// there must leave the purse alone.
TEST(ArenaMatch, LivesFromCoinsAndFromAFinishedVideo) {
    DuelWorld w;
    w.run(1);
    w.store().setInt("totalcoins", 300);
    w.store().setInt("energy", 9);
    w.match->BuyTheEnergy();
    EXPECT_EQ(w.store().getInt("energy"), 10);
    EXPECT_EQ(w.store().getInt("totalcoins"), 0);
    w.store().setInt("totalcoins", 900);
    w.match->BuyTheEnergy(); // full: nothing
    EXPECT_EQ(w.store().getInt("totalcoins"), 900);

    w.store().setInt("energy", 8);
    w.store().setInt("dead", 1);
    w.match->OpenAd();
    w.match->HandleShowResult(eng::VideoResult::Finished);
    EXPECT_EQ(w.store().getInt("energy"), 13);
    EXPECT_FALSE(DuelWorld::shown(w.match->watchAd));
    EXPECT_TRUE(DuelWorld::shown(w.match->GameOverImage));
    // The reward of 5 is first added whole, 8 to 13; the cap of 10 is applied by the next frame,
    // not by the video's result handler.
    w.run(1);
    EXPECT_EQ(w.store().getInt("energy"), 10);
    w.match->HandleShowResult(eng::VideoResult::Skipped);
    EXPECT_TRUE(w.h.engine.log().contains("The ad was skipped before reaching the end."));
    EXPECT_EQ(w.store().getInt("energy"), 10);
}

} // namespace
