// Frame time of the window loop and the benchmark's figures.
#include <gtest/gtest.h>

#include "engine/platform/FrameClock.h"
#include "engine/platform/FrameStats.h"

namespace {

TEST(FrameClock, FollowsTheRealClockClampedToATenthOfASecond) {
    eng::FrameClock c;
    EXPECT_FLOAT_EQ(c.next(100.0), eng::FrameClock::kFirstFrame);
    EXPECT_NEAR(c.next(100.016), 0.016f, 1e-6f);
    EXPECT_FLOAT_EQ(c.next(105.0), 0.1f); // a stall is one long frame, no more
    EXPECT_FLOAT_EQ(c.next(104.0), 0.0f); // a clock going back gives a still frame
    EXPECT_NEAR(c.next(104.05), 0.05f, 1e-6f);
}

TEST(FrameClock, FixedRateIgnoresTheClock) {
    eng::FrameClock c(50);
    EXPECT_FLOAT_EQ(c.next(0.0), 0.02f);
    EXPECT_FLOAT_EQ(c.next(10.0), 0.02f);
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
