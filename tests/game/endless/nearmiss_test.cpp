// Near misses: the streak label and its timing, no count after the crash, pickups handed
// to the rider through the volume, and the crash on a solid contact.
#include <gtest/gtest.h>

#include "game/endless/NearMiss.h"
#include "tests/game/endless/RiderWorld.h"

namespace {

using testing_support::RiderWorld;

struct NearMissWorld {
    game::NearMiss* near = nullptr;
    RiderWorld w{{}, [this](eng::Scene& s) {
                     eng::GameObject& volume = s.create("NearMissVolume", s.findWithTag("Player"));
                     near = &volume.add<game::NearMiss>();
                     near->TheNearText = eng::Ref<eng::Label>(&s.create("NearText").add<eng::Label>());
                 }};
    void miss() { near->onTriggerEnter(w.tagged("obstacle")); }
    [[nodiscard]] bool labelShown() const { return near->TheNearText->object().activeSelf(); }
};

TEST(NearMiss, StreakLastsFourSecondsFromItsFirstMiss) {
    NearMissWorld n;
    n.w.run(1);
    EXPECT_FALSE(n.labelShown());
    n.miss();
    n.w.runFor(1.0);
    n.miss();
    n.w.runFor(1.0);
    n.miss();
    n.w.run(1);
    EXPECT_TRUE(n.labelShown());
    EXPECT_EQ(n.near->TheNearText->text, "Near Miss X 3");
    n.w.runFor(1.95);
    EXPECT_EQ(n.near->Counter, 3);
    n.w.runFor(0.1); // 4 s after the first near miss
    EXPECT_EQ(n.near->Counter, 0);
    EXPECT_FALSE(n.near->isObstacle);
    n.w.run(1);
    EXPECT_FALSE(n.labelShown());

    n.w.runFor(0.4); // 4.5 s: the routine of the 1 s near miss is still pending
    n.miss();
    n.w.run(1);
    EXPECT_EQ(n.near->TheNearText->text, "Near Miss X 1");
    n.w.runFor(0.55); // past 5 s
    EXPECT_EQ(n.near->Counter, 0);
    n.w.run(1);
    EXPECT_FALSE(n.labelShown());
    EXPECT_EQ(n.w.rider->score, 0.0f); // near misses change neither score nor coins
    EXPECT_EQ(n.w.rider->coins, 0);
}

TEST(NearMiss, NothingCountsAfterTheCrash) {
    NearMissWorld n;
    n.w.run(1);
    n.w.store().setInt("dead", 1);
    n.miss();
    EXPECT_EQ(n.near->Counter, 0);
    EXPECT_FALSE(n.near->isObstacle);
}

TEST(NearMiss, VolumeHandsPickupsToTheRiderAlsoAfterTheCrash) {
    NearMissWorld n;
    n.w.run(1);
    game::MoveMentEndless& r = *n.w.rider;
    eng::GameObject& coin = n.w.tagged("coin");
    n.near->onTriggerEnter(coin);
    EXPECT_EQ(r.coins, 1);
    EXPECT_TRUE(coin.destroyPending());
    n.near->onTriggerEnter(n.w.tagged("disc"));
    EXPECT_EQ(r.coins, 4);
    n.near->onTriggerEnter(n.w.tagged("tele"));
    EXPECT_TRUE(r.isTele);
    EXPECT_FALSE(r.lookfornext);

    r.isdead = true;
    n.near->onTriggerEnter(n.w.tagged("speed"));
    EXPECT_EQ(n.w.store().getInt("boost"), 1);
    n.near->onTriggerEnter(n.w.tagged("magnet"));
    EXPECT_EQ(r.coins, 4 + 5 + 7);
}

TEST(NearMiss, SolidObstacleContactCrashesTheRider) {
    NearMissWorld n;
    n.w.run(1);
    n.near->onCollisionEnter(n.w.tagged("coin"));
    EXPECT_FALSE(n.w.rider->isdead);
    n.near->onCollisionEnter(n.w.tagged("obstacle"));
    EXPECT_TRUE(n.w.rider->isdead);
    EXPECT_EQ(n.w.store().getInt("dead"), 1);
    EXPECT_TRUE(n.w.h.engine.log().contains("Dead"));
}

} // namespace
