#include "engine/platform/FrameClock.h"

namespace eng {

FrameClock::FrameClock(int fixedFps) : fixedDt_(fixedFps > 0 ? 1.0f / static_cast<float>(fixedFps) : 0.0f) {}

float FrameClock::next(double nowSeconds) {
    if (fixed()) return fixedDt_;
    if (!started_) {
        started_ = true;
        last_ = nowSeconds;
        return kFirstFrame;
    }
    double dt = nowSeconds - last_;
    last_ = nowSeconds;
    if (dt < 0.0) dt = 0.0; // a clock that went backwards gives a still frame
    if (dt > kMaxFrame) dt = kMaxFrame;
    return static_cast<float>(dt);
}

} // namespace eng
