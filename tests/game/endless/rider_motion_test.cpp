// Endless rider: start-up order and the first-run tutorial, the wheelie boost by bike and
// its reserve, button steering, control modes and the air sink rates.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Input.h"
#include "game/rider/RiderSteps.h"
#include "tests/game/endless/RiderWorld.h"

namespace {

using testing_support::RiderWorld;

TEST(RiderStartup, LaterRunResetsFlagsShowsTheBikeAndStartsTheSound) {
    RiderWorld w({.select = 3});
    for (const char* k : {"dead", "pause", "boost", "magnet"}) w.store().setInt(k, 1);
    w.h.engine.time().timeScale = 0.4f; // left by the crash of the previous run
    w.run(1);
    game::MoveMentEndless& r = *w.rider;
    for (const char* k : {"dead", "pause", "boost", "magnet"}) EXPECT_EQ(w.store().getInt(k), 0) << k;
    EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
    EXPECT_TRUE(r.VehicleSound->isPlaying());
    EXPECT_FALSE(r.istutorial);
    EXPECT_TRUE(RiderWorld::shown(r.TheLight));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(RiderWorld::shown(r.TheModels[i]), i == 3) << i;
    EXPECT_FLOAT_EQ(r.boostValue, 10.0f);
    EXPECT_FLOAT_EQ(r.speed, 40.0f); // 0 at creation, cruising after the first frame
    EXPECT_EQ(RiderWorld::text(r.DistUI), "0 M");
}

TEST(RiderStartup, BikeOutsideTheRangeShowsNoModel) {
    RiderWorld w({.select = 9});
    w.run(1);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(RiderWorld::shown(w.rider->TheModels[i])) << i;
}

TEST(RiderStartup, FirstRunHoldsTheTutorialUntilFinished) {
    RiderWorld w({.firstRun = true});
    w.run(3);
    game::MoveMentEndless& r = *w.rider;
    EXPECT_TRUE(r.istutorial);
    EXPECT_FLOAT_EQ(w.timeScale(), 0.2f);
    EXPECT_FLOAT_EQ(w.h.engine.audio().masterVolume, 0.0f);
    EXPECT_TRUE(RiderWorld::shown(r.TheTutorial));
    EXPECT_FLOAT_EQ(w.store().getFloat("steer"), 2.0f);
    EXPECT_EQ(w.store().getInt("begin1"), 1);
    EXPECT_FALSE(r.VehicleSound->isPlaying());

    w.h.engine.time().timeScale = 1.0f; // held again by the next frame
    w.run(1);
    EXPECT_FLOAT_EQ(w.timeScale(), 0.2f);

    r.FinishedTutorial();
    EXPECT_FALSE(RiderWorld::shown(r.TheTutorial));
    EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(w.h.engine.audio().masterVolume, 1.0f);
    EXPECT_TRUE(r.VehicleSound->isPlaying());
    w.run(1);
    EXPECT_FLOAT_EQ(w.timeScale(), 1.0f);
}

TEST(RiderWheelie, BoostSpeedByBike) {
    const struct {
        int select;
        float speed;
    } cases[] = {{0, 130}, {1, 70}, {2, 80}, {3, 90}, {4, 95}, {5, 100}, {6, 105}, {7, 110}, {9, 40}};
    for (const auto& c : cases) {
        RiderWorld w({.select = c.select});
        w.run(1); // cruising
        w.rider->WheelieDown();
        w.run(1);
        EXPECT_FLOAT_EQ(w.rider->speed, c.speed) << "bike " << c.select;
        // Every bike spends the reserve, raises the pitch and scores, even one with no table entry.
        EXPECT_LT(w.rider->boostValue, 10.0f);
        EXPECT_FLOAT_EQ(w.rider->VehicleSound->pitch, 1.3f);
        EXPECT_GT(w.rider->score, 0.0f);
        EXPECT_TRUE(w.rider->SpeedWarp->object().activeSelf());
    }
}

TEST(RiderWheelie, FullReserveLastsTenSecondsThenSettles) {
    RiderWorld w({.select = 0});
    w.run(1);
    w.rider->WheelieDown();
    int boosting = 0;
    for (w.run(1); w.rider->speed == 130.0f && boosting < 1000; w.run(1)) ++boosting;
    EXPECT_NEAR(boosting, 600, 1); // 10 s at 60 frames per second
    EXPECT_FLOAT_EQ(w.rider->speed, 40.0f);
    EXPECT_FLOAT_EQ(w.rider->boostValue, 0.0f);
    EXPECT_FLOAT_EQ(w.rider->VehicleSound->pitch, 1.0f);
    // Score of a boost of n frames of d: 5 d n (n + 1) / 2, about 150 t^2.
    const double d = 1.0 / 60.0;
    EXPECT_NEAR(w.rider->score, 5 * d * boosting * (boosting + 1) / 2, 20.0);
    // The pitch value comes back at 1.5 per second and snaps to 0 inside 0.2.
    EXPECT_FLOAT_EQ(w.rider->wheelieValue, -1.5f + 1.5f / 60.0f); // the empty reserve settles at once
    w.run(60);
    EXPECT_NEAR(w.rider->wheelieValue, -0.2f, 0.03f);
    w.run(10);
    EXPECT_FLOAT_EQ(w.rider->v, 0.0f);
}

TEST(RiderSteering, ButtonRampsHoldReleaseAndReverse) {
    bool right = false, left = false;
    float steer = 0.0f, h = 0.0f;
    const float dt = 1.0f / 60.0f;
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) game::rider::steeringRamp(right, left, steer, h, dt);
    };

    right = true;
    frames(15);
    EXPECT_NEAR(h, 0.5f, 1e-4f);
    frames(45); // held past full steer: h stops at 1, the accumulator does not
    EXPECT_FLOAT_EQ(h, 1.0f);
    EXPECT_NEAR(steer, 2.0f, 1e-4f);

    right = false; // release: h falls from 1 at 2 per second
    frames(1);
    EXPECT_FLOAT_EQ(steer, 1.0f);
    EXPECT_NEAR(h, 1.0f - 2 * dt, 1e-5f);
    frames(25);
    EXPECT_GT(h, 0.1f);
    frames(3);
    EXPECT_FLOAT_EQ(h, 0.0f);
    EXPECT_FLOAT_EQ(steer, 0.0f);

    right = true;
    frames(10);
    right = false;
    left = true; // left while the accumulator is positive restarts at -0.1
    frames(1);
    EXPECT_NEAR(steer, -0.1f - 2 * dt, 1e-5f);
    EXPECT_NEAR(h, steer, 1e-6f);
    right = true; // both held: right wins and restarts at +0.1
    frames(1);
    EXPECT_NEAR(steer, 0.1f + 2 * dt, 1e-5f);
}

TEST(RiderSteering, TestKeysAndTouchButtonsSteerOnlyInTouchMode) {
    RiderWorld w;
    w.store().setInt("controls", 0);
    w.run(1);
    w.beforeNextFrame([](eng::Input& in) { in.setKey(eng::Key::Y, true); });
    w.run(20);
    EXPECT_TRUE(w.rider->rightpressed);
    EXPECT_GT(w.rider->h, 0.5f);
    EXPECT_EQ(RiderWorld::text(w.rider->ControlType), "TOUCH CONTROL");
    EXPECT_TRUE(RiderWorld::shown(w.rider->TheControls));
    w.beforeNextFrame([](eng::Input& in) { in.setKey(eng::Key::Y, false); });
    w.run(1);
    EXPECT_FALSE(w.rider->rightpressed);

    // Tilt mode: the device reading replaces h before it is used; the buttons hide.
    w.rider->ToggleControls();
    EXPECT_EQ(w.store().getInt("controls"), 1);
    w.h.engine.input().setAcceleration({-0.3f, 0.0f, 0.0f});
    w.rider->RightDown();
    w.run(1);
    EXPECT_EQ(RiderWorld::text(w.rider->ControlType), "TILT CONTROL");
    EXPECT_FALSE(RiderWorld::shown(w.rider->TheControls));
    EXPECT_NEAR(w.rider->moveDirection.x, -0.3f * 40.0f, 1e-3f);

    // Paused: the buttons are left alone; an unknown mode changes nothing.
    w.store().setInt("pause", 1);
    w.store().setInt("controls", 5);
    w.rider->TheControls->setActive(true);
    w.run(1);
    EXPECT_TRUE(w.rider->isandroid);
    EXPECT_TRUE(RiderWorld::shown(w.rider->TheControls));
}

TEST(RiderMotion, AirSinkRatesAtSixtyFramesPerSecond) {
    // The velocity is rebuilt every frame: the sink rate does not grow with time in the air.
    const struct {
        const char* what;
        float expected;
    } cases[] = {{"cruise", 13.7f}, {"wheelie", 43.7f}, {"speed boost", 8.2f}};
    for (const auto& c : cases) {
        RiderWorld w({.select = 0, .body = true});
        w.riderObject->transform().setPosition({0, 100, 0});
        w.run(1);
        const std::string what = c.what;
        if (what == "wheelie") w.rider->WheelieDown();
        if (what == "speed boost") w.rider->TheSpeed(w.tagged("speed"));
        w.run(30);
        const float y0 = w.riderObject->transform().position().y;
        w.run(30);
        const float sink = (y0 - w.riderObject->transform().position().y) * 2.0f;
        EXPECT_NEAR(-w.rider->moveDirection.y, c.expected, 0.05f) << c.what;
        EXPECT_NEAR(sink, c.expected, 0.05f) << c.what;
    }
}

TEST(RiderMotion, GroundedCruiseGoesForwardAtThirtyTwo) {
    RiderWorld w({.body = true}, [](eng::Scene& s) { RiderWorld::floor(s, -50.0f, 4); });
    w.riderObject->transform().setPosition({0.0f, 1.0f, 0.0f});
    w.run(60);
    const float z0 = w.riderObject->transform().position().z;
    w.run(60);
    EXPECT_NEAR(w.riderObject->transform().position().z - z0, 32.0f, 0.5f);
    EXPECT_FALSE(w.rider->isdead);
    // The labels show the z of the frame's start, before its move.
    EXPECT_EQ(RiderWorld::text(w.rider->DistUI), std::to_string(w.rider->finalDist) + " M");
}

} // namespace
