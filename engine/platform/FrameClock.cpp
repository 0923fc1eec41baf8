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
    const double due = std::floor((owed_ + 1e-6) / step); // a step's float rounding is no missed step
    owed_ = std::max(0.0, owed_ - due * step);
    FrameSteps steps{.count = static_cast<int>(due), .seconds = step_};
    if (steps.count == 0) steps.wait = step - owed_;
    return steps;
}

} // namespace eng
