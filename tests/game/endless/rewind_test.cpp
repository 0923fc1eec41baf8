// Rewind: rewinds per bike, the history length, a rewind that runs out, an empty rewind,
// and an instance that is not the player's.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/endless/Timebody.h"
#include "tests/game/endless/RiderWorld.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

struct RewindWorld {
    Headless h;
    game::Timebody* body = nullptr;
    eng::GameObject* offer = nullptr;

    // The bike choice is stored before the load, because the rewind count is derived from it when
    // the behaviour starts. Passing `player` as false gives an instance whose rewinds cost
    // nothing.
    explicit RewindWorld(int select, bool player = true) {
        h.store.setInt("select", select);
        h.load([&](eng::Scene& s) {
            eng::GameObject& o = s.create("Rewound");
            body = &o.add<game::Timebody>();
            body->isplayr = player;
            offer = &s.create("RewindOffer");
            body->TheRecord = eng::ObjectRef(offer);
            body->rewindTimes = eng::Ref<eng::Label>(&s.create("RewindLabel").add<eng::Label>());
            body->thwind = eng::Ref<eng::AudioSource>(&o.add<eng::AudioSource>());
        });
    }
    eng::Transform& t() { return body->transform(); }
    /// Records `n` frames, moving one unit along z before each.
    void recordSteps(int n) {
        for (int i = 0; i < n; ++i) {
            // The position changes before the frame runs, so that frame records the new pose. Five
            // steps from the origin leave samples at z = 1 to 5.
            t().setPosition({0, 0, t().position().z + 1.0f});
            h.run(1);
        }
    }
};

TEST(Rewind, RewindsPerBike) {
    const int expected[] = {6, 1, 1, 2, 3, 3, 4, 4};
    for (int select = 0; select < 8; ++select) {
        RewindWorld w(select);
        w.h.run(1);
        EXPECT_EQ(w.body->TheTimes, expected[select]) << select;
        EXPECT_EQ(w.body->rewindTimes->text, std::to_string(expected[select]));
        EXPECT_TRUE(w.offer->activeSelf());
    }
    // A choice outside the eight bikes falls through to zero rewinds, which also hides the offer.
    RewindWorld none(9);
    none.h.run(1);
    EXPECT_EQ(none.body->TheTimes, 0);
    EXPECT_FALSE(none.offer->activeSelf()); // hidden on the first frame
}

TEST(Rewind, HistoryHoldsRecordTimeInFixedStepsPlusOne) {
    // The lengths come from five seconds of history: 5 / 0.02 + 1 = 251 and 5 / 0.05 + 1 = 101.
    // One sample is taken per frame, so the 400 frames below overfill both and show that old
    // samples are dropped.
    const struct {
        float fixedStep;
        std::size_t length;
    } cases[] = {{0.02f, 251}, {0.05f, 101}};
    for (const auto& c : cases) {
        RewindWorld w(1);
        w.h.engine.time().fixedDeltaTime = c.fixedStep;
        w.h.run(400);
        EXPECT_EQ(w.body->pointsInTime.size(), c.length) << c.fixedStep;
    }
}

TEST(Rewind, RunsBackNewestFirstThenStopsByItselfAndSpendsOne) {
    RewindWorld w(3);
    w.recordSteps(5); // samples at z = 1..5, newest first
    ASSERT_EQ(w.body->pointsInTime.size(), 5u);
    w.body->StartRewind();
    EXPECT_FLOAT_EQ(w.h.engine.time().timeScale, 0.0f);
    // The rewind advances one sample per frame even though the time scale is 0. The first sample
    // restored is the pose the body already has, so visible movement starts on the second frame.
    for (float z : {5.0f, 4.0f, 3.0f, 2.0f, 1.0f}) {
        w.h.run(1);
        EXPECT_FLOAT_EQ(w.t().position().z, z);
        EXPECT_TRUE(w.body->thwind->isPlaying());
    }
    // Using the last sample doesn't end the rewind. That takes one more frame, which finds the
    // history empty.
    EXPECT_TRUE(w.body->isRewinding);
    w.h.run(1); // the history is used up: the rewind ends itself
    EXPECT_FALSE(w.body->isRewinding);
    EXPECT_FLOAT_EQ(w.h.engine.time().timeScale, 1.0f);
    // Bike 3 starts with 2 rewinds, and the count goes down when the rewind stops, not when it
    // starts.
    EXPECT_EQ(w.body->TheTimes, 1);
    EXPECT_EQ(w.body->rewindTimes->text, "2"); // refreshed before the rewind step
    w.h.run(1);
    EXPECT_EQ(w.body->rewindTimes->text, "1");
    EXPECT_FALSE(w.body->thwind->isPlaying());
    EXPECT_EQ(w.body->pointsInTime.size(), 1u); // recording resumed from the restored pose
}

TEST(Rewind, LastRewindHidesTheOfferAndAnEmptyRewindStillCounts) {
    RewindWorld w(1);
    w.h.run(1);
    // Emptied after the first frame, which has already recorded a sample. The rewind then stops on
    // its next frame and still spends this bike's single rewind.
    w.body->pointsInTime.clear();
    w.body->StartRewind();
    w.h.run(1);
    EXPECT_FALSE(w.body->isRewinding);
    EXPECT_EQ(w.body->TheTimes, 0);
    EXPECT_FALSE(w.offer->activeSelf()); // in the same frame
}

TEST(Rewind, RiderMovementIsZeroedAndOtherInstancesKeepTheirCount) {
    testing_support::RiderWorld w({},
                                  [](eng::Scene& s) { s.findWithTag("Player")->add<game::Timebody>().isplayr = true; });
    w.run(10);
    auto* body = w.riderObject->get<game::Timebody>();
    EXPECT_NE(w.rider->moveDirection, eng::Vec3(0.0f));
    body->StartRewind();
    // Starting the rewind clears the movement at once, before another frame runs. The check after
    // the stop makes sure the old motion doesn't come back.
    EXPECT_EQ(w.rider->moveDirection, eng::Vec3(0.0f));
    w.run(3);
    body->StopRewind();
    EXPECT_EQ(w.rider->moveDirection, eng::Vec3(0.0f));
    EXPECT_EQ(body->TheTimes, 0);

    RewindWorld other(0, false);
    other.recordSteps(2);
    other.body->StartRewind();
    // Two samples are used up within these four frames, so the rewind has ended by itself before
    // `StopRewind` is called. Neither ending may lower the count of 6 on an instance that isn't
    // the player's.
    other.h.run(4);
    other.body->StopRewind();
    EXPECT_EQ(other.body->TheTimes, 6);
    EXPECT_TRUE(other.offer->activeSelf());
}

} // namespace
