/*
 * Sorts the samples once, then reads the median, 99th percentile and worst by position.
 */
#include "engine/platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {

// The vector is a copy, so sorting leaves the caller's order alone; no samples gives all zeros.
FrameFigures frameFigures(std::vector<double> s) {
    FrameFigures f;
    if (s.empty()) return f;
    std::sort(s.begin(), s.end());
    const std::size_t n = s.size();
    f.median = n % 2 ? s[n / 2] : 0.5 * (s[n / 2 - 1] + s[n / 2]);
    // With 150 samples the rank is ceil(148.5) = 149, so p99 is s[148]; with 10 it is the worst.
    const std::size_t rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
    f.p99 = s[std::min(n, std::max<std::size_t>(rank, 1)) - 1];
    f.mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(n);
    f.worst = s.back();
    return f;
}

} // namespace eng
