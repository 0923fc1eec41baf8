#include "engine/platform/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace eng {

FrameClock::FrameClock(int fixedFps)
    : fixed_(fixedFps > 0), step_(stepSeconds(fixedFps > 0 ? fixedFps : kRealTimeFps)) {}

FrameSteps FrameClock::next(double nowSeconds) {
    if (fixed_ || !started_) {
        started_ = true;
        last_ = nowSeconds;
        return {.count = 1, .seconds = step_};
    }
    double elapsed = std::clamp(nowSeconds - last_, 0.0, kMaxCatchUp); // a clock gone back steps nothing
    last_ = nowSeconds;
    const double step = step_;
    if (std::abs(elapsed - step) < kSnap) elapsed = step;
    owed_ += elapsed;
    // Whole steps owed; near a whole number, that number (the rest is owed back next frame).
    const double owedSteps = owed_ / step;
    const double nearest = std::round(owedSteps);
    const double due = std::abs(owedSteps - nearest) <= kRoundWithin ? nearest : std::floor(owedSteps);
    owed_ -= due * step;
    FrameSteps steps{.count = static_cast<int>(due), .seconds = step_};
    if (steps.count == 0) steps.wait = std::max(0.0, (1.0 - kRoundWithin) * step - owed_);
    return steps;
}

} // namespace eng
