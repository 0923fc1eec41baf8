#pragma once
// Frame-time figures for the render benchmark.
#include <vector>

namespace eng {

struct FrameFigures {
    double median = 0;
    double p99 = 0;
    double mean = 0;
    double worst = 0;
};

/// Median, 99th percentile (nearest rank), mean and worst of `samples` (any unit).
FrameFigures frameFigures(std::vector<double> samples);

} // namespace eng
