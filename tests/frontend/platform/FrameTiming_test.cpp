// Frame time of the window loop and the benchmark's figures.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FrameClock.h"
#include "engine/platform/FrameStats.h"

namespace {

/// The steps of display frames `intervals` seconds apart, from a clock started at 100 s.
std::vector<int> stepsOf(eng::FrameClock& c, const std::vector<double>& intervals) {
    double t = 100.0;
    std::vector<int> counts{c.next(t).count};
    for (double dt : intervals) counts.push_back(c.next(t += dt).count);
    return counts;
}

TEST(FrameClock, CountsRealTimeOutInStepsOfASixtiethOfASecond) {
    struct Case {
        const char* what;
        std::vector<double> intervals;
        std::vector<int> steps; // the first frame's step, then one per interval
    };
    const Case cases[] = {
        {"a 60 Hz display", {1 / 60.0, 1 / 60.0, 1 / 60.0}, {1, 1, 1, 1}},
        {"vsync jitter within 2 ms", {0.0155, 0.0178, 0.0160}, {1, 1, 1, 1}},
        {"a browser's frames 3-4 ms late and early", {0.0197, 0.0136, 0.0167, 0.0203, 0.0131}, {1, 1, 1, 1, 1, 1}},
        {"a 120 Hz display steps every other frame", {1 / 120.0, 1 / 120.0, 1 / 120.0, 1 / 120.0}, {1, 0, 1, 0, 1}},
        {"a 30 Hz machine steps twice", {1 / 30.0, 1 / 30.0}, {1, 2, 2}},
        {"a stall catches up a tenth of a second", {5.0, 1 / 60.0}, {1, 6, 1}},
        {"a clock going back steps nothing", {-1.0, 1 / 60.0}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        eng::FrameClock clock;
        EXPECT_EQ(stepsOf(clock, c.intervals), c.steps) << c.what;
    }
    eng::FrameClock clock;
    clock.next(0.0);
    const eng::FrameSteps early = clock.next(1 / 120.0);
    EXPECT_EQ(early.count, 0);
    EXPECT_NEAR(early.wait, 0.75 / 60 - 1 / 120.0, 1e-6) << "the wait until the next step is due";
    EXPECT_FLOAT_EQ(early.seconds, eng::stepSeconds(60));
}

TEST(FrameClock, KeepsToRealTimeWithoutExtraSteps) {
    // A 59.94 Hz display for ten minutes: one step a frame, never two.
    eng::FrameClock tv;
    std::vector<double> frames(36000, 1 / 59.94);
    for (int n : stepsOf(tv, frames)) ASSERT_EQ(n, 1);
    // Uneven frames (25 and 10 ms) for a minute: the steps keep to the clock within one.
    eng::FrameClock slow;
    std::vector<double> uneven;
    double total = 0.0;
    for (int i = 0; i < 3000; ++i) total += uneven.emplace_back(i % 2 == 0 ? 0.025 : 0.010);
    int steps = 0;
    for (int n : stepsOf(slow, uneven)) steps += n;
    EXPECT_NEAR(steps - 1, total * 60.0, 1.0);
}

TEST(FrameClock, FixedRateIgnoresTheClock) {
    eng::FrameClock c(50);
    for (double t : {0.0, 10.0, 10.001}) {
        const eng::FrameSteps s = c.next(t);
        EXPECT_EQ(s.count, 1);
        EXPECT_FLOAT_EQ(s.seconds, 0.02f);
    }
    EXPECT_TRUE(c.fixed());
}

TEST(FrameStats, MedianAndNearestRankPercentile) {
    std::vector<double> s;
    for (int i = 1; i <= 200; ++i) s.push_back(i);
    const auto f = eng::frameFigures(s);
    EXPECT_DOUBLE_EQ(f.median, 100.5);
    EXPECT_DOUBLE_EQ(f.p99, 198);
    EXPECT_DOUBLE_EQ(f.worst, 200);
    EXPECT_DOUBLE_EQ(eng::frameFigures({7}).p99, 7);
    EXPECT_DOUBLE_EQ(eng::frameFigures({}).median, 0);
}

} // namespace
