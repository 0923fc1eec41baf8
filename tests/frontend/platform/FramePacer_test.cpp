// The window's frame cap where vsync does not hold.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FramePacer.h"

namespace {

/// Presents `count` frames `interval` seconds apart (plus whatever the pacer asked to wait)
/// from `t`; returns the waits asked for.
std::vector<double> present(eng::FramePacer& pacer, double& t, int count, double interval) {
    std::vector<double> waits;
    for (int i = 0; i < count; ++i) {
        const double wait = pacer.presented(t);
        waits.push_back(wait);
        t += wait + interval;
    }
    return waits;
}

TEST(FramePacer, LeavesFramesAloneWhileVsyncPacesThem) {
    struct Case {
        const char* what;
        double refreshHz, interval;
    };
    const Case cases[] = {
        {"vsync at 60 Hz", 60, 1.0 / 60},
        {"vsync at 144 Hz", 144, 1.0 / 144},
        {"slow frames, no vsync", 60, 0.030},
        {"the odd frame slightly early", 60, 0.014},
    };
    for (const Case& c : cases) {
        eng::FramePacer pacer(c.refreshHz);
        double t = 5.0;
        for (double wait : present(pacer, t, 200, c.interval)) EXPECT_EQ(wait, 0.0) << c.what;
        EXPECT_FALSE(pacer.capping()) << c.what;
    }
}

TEST(FramePacer, CapsAtTheRefreshRateOnceFramesOutrunTheDisplay) {
    eng::FramePacer pacer(0); // the display does not say: 60 Hz
    EXPECT_DOUBLE_EQ(pacer.period(), 1.0 / 60);
    double t = 1.0;
    present(pacer, t, 3, 0.016); // paced so far
    present(pacer, t, eng::FramePacer::kEvidenceFrames - 1, 0.002);
    EXPECT_FALSE(pacer.capping()); // a short burst is no evidence yet
    const double start = t;
    const auto waits = present(pacer, t, 600, 0.002);
    EXPECT_TRUE(pacer.capping());
    EXPECT_GT(waits.back(), 0.014);
    // 600 frames of 2 ms work take about 10 s at 60 frames a second, not 1.2 s.
    EXPECT_NEAR(t - start, 600.0 / 60, 0.05);
}

TEST(FramePacer, LateFramesAreNotMadeUpForByHurriedOnes) {
    eng::FramePacer pacer(60);
    double t = 0.0;
    present(pacer, t, 20, 0.001); // capping now
    ASSERT_TRUE(pacer.capping());
    present(pacer, t, 1, 0.200); // one long stall
    const auto waits = present(pacer, t, 5, 0.001);
    for (std::size_t i = 1; i < waits.size(); ++i) EXPECT_NEAR(waits[i], 1.0 / 60 - 0.001, 1e-9);
}

} // namespace
