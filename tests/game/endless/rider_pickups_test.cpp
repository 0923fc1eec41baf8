// Endless rider: every pickup row with and without the run-on test, the speed boost and
// magnet routines when they overlap, coin attraction, and the teleport flight.
#include <gtest/gtest.h>

#include "game/endless/CoinScript.h"
#include "tests/game/endless/RiderWorld.h"

namespace {

using testing_support::RiderWorld;

struct Tally {
    int coins, earned;
    float score, boost;
};
Tally tally(const game::MoveMentEndless& r) { return {r.coins, r.coinsEarned, r.score, r.boostValue}; }

TEST(RiderPickups, EveryRowBeforeAndAfterTheCrash) {
    const struct {
        const char* tag;
        bool afterCrash; // still collected by the rider's own volume once the run is over
        Tally delta;
        bool destroyed;
    } rows[] = {
        {"disc", false, {3, 3, 10, 0.5f}, true}, {"coin", false, {1, 0, 0, 0}, true},
        {"speed", false, {5, 5, 110, 0}, true},  {"magnet", true, {7, 7, 320, 0}, true},
        {"tele", true, {0, 0, 0, 0}, false},
    };
    for (bool dead : {false, true}) {
        for (const auto& row : rows) {
            RiderWorld w;
            w.run(1);
            w.rider->isdead = dead;
            eng::GameObject& p = w.tagged(row.tag);
            const Tally before = tally(*w.rider);
            w.rider->onTriggerEnter(p);
            const Tally after = tally(*w.rider);
            const bool applies = !dead || row.afterCrash;
            const std::string what = std::string(row.tag) + (dead ? " after the crash" : "");
            EXPECT_EQ(after.coins - before.coins, applies ? row.delta.coins : 0) << what;
            EXPECT_EQ(after.earned - before.earned, applies ? row.delta.earned : 0) << what;
            EXPECT_FLOAT_EQ(after.score - before.score, applies ? row.delta.score : 0) << what;
            EXPECT_FLOAT_EQ(after.boost - before.boost, applies ? row.delta.boost : 0) << what;
            EXPECT_EQ(p.destroyPending(), applies && row.destroyed) << what;
            if (std::string(row.tag) == "tele") {
                EXPECT_EQ(w.rider->isTele, applies) << what;
            }
        }
    }
}

TEST(RiderPickups, SoundsEffectsAndTheNearMissOperationsSkipTheRunOnTest) {
    RiderWorld w;
    w.run(1);
    game::MoveMentEndless& r = *w.rider;
    r.onTriggerEnter(w.tagged("disc"));
    EXPECT_TRUE(r.TheParticle->isPlaying());
    EXPECT_TRUE(r.particlesound->isPlaying());
    EXPECT_FLOAT_EQ(r.boostValue, 10.5f); // above the reserve until the next frame
    w.run(1);
    EXPECT_FLOAT_EQ(r.boostValue, 10.0f);
    r.onTriggerEnter(w.tagged("coin"));
    EXPECT_TRUE(r.coinSound->isPlaying());
    EXPECT_TRUE(r.CoinParticles->isPlaying());
    r.onTriggerEnter(w.tagged("speed"));
    EXPECT_TRUE(w.h.engine.log().contains("speed"));

    r.isdead = true;
    const int coins = r.coins;
    r.TheDisc(w.tagged("disc"));
    r.TheCoin(w.tagged("coin"));
    r.Magnet(w.tagged("coin"));
    r.TheSpeed(w.tagged("speed"));
    EXPECT_EQ(r.coins, coins + 3 + 1 + 1 + 5);
}

TEST(RiderPowerUps, OverlappingSpeedBoostsEndOnTheFirstSchedule) {
    RiderWorld w({.select = 0});
    w.run(1);
    game::MoveMentEndless& r = *w.rider;
    w.rider->WheelieDown();
    w.run(1);
    ASSERT_FLOAT_EQ(r.speed, 130.0f);
    r.onTriggerEnter(w.tagged("speed")); // ends the wheelie and runs at 120
    EXPECT_FALSE(r.iswheelie);
    EXPECT_EQ(w.store().getInt("boost"), 1);
    w.run(1);
    EXPECT_FLOAT_EQ(r.speed, 120.0f);
    w.runFor(1.0);
    r.onTriggerEnter(w.tagged("speed"));
    w.runFor(1.9);
    EXPECT_TRUE(r.isboost);
    w.runFor(0.2); // 3 s after the first: its end step clears the boost
    EXPECT_FALSE(r.isboost);
    EXPECT_FLOAT_EQ(r.speed, 40.0f);
    EXPECT_FALSE(RiderWorld::shown(r.SpeedOverIndicator));
    EXPECT_EQ(w.store().getInt("boost"), 1);
    w.runFor(1.0); // 4 s after the first: pass-through ends although the second still runs
    EXPECT_EQ(w.store().getInt("boost"), 0);
    EXPECT_FALSE(r.SpeedWarp->object().activeSelf());
    w.runFor(1.0); // the second repeats its end steps
    EXPECT_EQ(w.store().getInt("boost"), 0);
    EXPECT_FLOAT_EQ(r.speed, 40.0f);
}

TEST(RiderPowerUps, SpeedPickupWithAnEmptyReserveStaysAtCruisingSpeed) {
    RiderWorld w;
    w.run(1);
    w.rider->boostValue = 0.0f;
    w.rider->onTriggerEnter(w.tagged("speed"));
    w.run(1);
    EXPECT_FLOAT_EQ(w.rider->speed, 40.0f);
    w.runFor(3.9);
    EXPECT_EQ(w.store().getInt("boost"), 1);
    w.runFor(0.2);
    EXPECT_EQ(w.store().getInt("boost"), 0);
}

TEST(RiderPowerUps, SecondMagnetDoesNotExtendTheFirstAndCoinsFollowTheKeys) {
    eng::GameObject* coin = nullptr;
    RiderWorld w({}, [&](eng::Scene& s) {
        coin = &s.create("coin");
        coin->setTag("coin");
        coin->transform().setPosition({3, 0, 30});
        coin->add<game::CoinScript>().MoveSpeed = 10.0f;
    });
    w.run(2);
    game::MoveMentEndless& r = *w.rider;
    ASSERT_EQ(r.TheCoins.size(), 1u); // the coin registered itself
    r.onTriggerEnter(w.tagged("magnet"));
    EXPECT_EQ(w.store().getInt("magnet"), 1);
    EXPECT_TRUE(r.TheMagnetTime->object().activeSelf());
    w.runFor(1.1); // the coin is switched on within a second of game time
    EXPECT_TRUE(coin->get<game::CoinScript>()->enabled());
    w.runFor(0.9);
    EXPECT_NEAR(r.TheMagnetTime->value, 3.0f, 0.05f);
    r.onTriggerEnter(w.tagged("magnet"));
    w.runFor(2.9);
    EXPECT_EQ(w.store().getInt("magnet"), 1);
    w.runFor(0.2); // 5 s after the first magnet
    EXPECT_EQ(w.store().getInt("magnet"), 0);
    EXPECT_FLOAT_EQ(r.MagnetTTime, 5.0f);
    EXPECT_FALSE(r.TheMagnetTime->object().activeSelf());
    w.runFor(1.1);
    EXPECT_FALSE(coin->get<game::CoinScript>()->enabled());
    w.runFor(1.0); // the second routine repeats the end
    EXPECT_EQ(w.store().getInt("magnet"), 0);

    // A destroyed coin stays listed and is skipped.
    w.scene().destroy(*coin);
    w.runFor(1.1);
    EXPECT_EQ(r.TheCoins.size(), 1u);
    EXPECT_FALSE(r.TheCoins[0]);
}

TEST(RiderTeleport, FliesToTheTargetAndRidesOnOnArrival) {
    RiderWorld w({.select = 2, .body = true}, [](eng::Scene& s) {
        eng::GameObject& target = s.create("target");
        target.setTag("finaltele");
        target.transform().setPosition({3, 2, 40});
    });
    w.riderObject->transform().setPosition({3, 2, 0});
    game::MoveMentEndless& r = *w.rider;
    r.onTriggerEnter(w.tagged("tele")); // before the first frame: the flight starts at once
    w.run(1);
    EXPECT_TRUE(r.isTele);
    EXPECT_FALSE(RiderWorld::shown(r.TheLight));
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(RiderWorld::shown(r.TheModels[i]));
    EXPECT_TRUE(RiderWorld::shown(r.FlyEffect));
    EXPECT_TRUE(r.thecol->isTrigger());
    EXPECT_FLOAT_EQ(r.speed, 0.0f);
    EXPECT_FALSE(r.VehicleSound->isPlaying());
    EXPECT_NEAR(w.riderObject->transform().position().z, 40.0f / 60.0f, 1e-4f);

    w.run(58);
    EXPECT_TRUE(r.isTele);
    w.run(1); // 60 frames of 1/60 s at 40 units per second
    EXPECT_FALSE(r.isTele);
    // Landed on the target; the move of the same frame already rides on at cruising speed.
    EXPECT_NEAR(w.riderObject->transform().position().z, 40.0f + 32.0f / 60.0f, 1e-3f);
    EXPECT_TRUE(RiderWorld::shown(r.TheModels[2]));
    EXPECT_TRUE(RiderWorld::shown(r.TheLight));
    EXPECT_TRUE(r.VehicleSound->isPlaying());
    EXPECT_TRUE(RiderWorld::shown(r.FlyEffect));
    w.run(1);
    EXPECT_FALSE(r.thecol->isTrigger());
    EXPECT_FLOAT_EQ(r.speed, 40.0f);
    w.runFor(0.6);
    EXPECT_FALSE(RiderWorld::shown(r.FlyEffect));
}

TEST(RiderTeleport, WithoutATargetTheFlightEndsWhereTheRiderIs) {
    RiderWorld w({.body = true});
    w.riderObject->transform().setPosition({0, 5, 12});
    w.run(1);
    game::MoveMentEndless& r = *w.rider;
    const eng::Vec3 at = w.riderObject->transform().position();
    r.onTriggerEnter(w.tagged("tele"));
    w.run(1);
    EXPECT_FALSE(r.isTele);
    EXPECT_TRUE(RiderWorld::shown(r.TheModels[1]));
    EXPECT_TRUE(r.VehicleSound->isPlaying());
    EXPECT_TRUE(w.h.engine.log().contains("finaltele"));
    // No flight: only the same frame's cruising move.
    EXPECT_NEAR(w.riderObject->transform().position().z, at.z + 32.0f / 60.0f, 1e-3f);
    EXPECT_FLOAT_EQ(r.speed, 40.0f);
}

} // namespace
