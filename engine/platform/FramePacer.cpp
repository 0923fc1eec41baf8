#include "engine/platform/FramePacer.h"

namespace eng {

namespace {
/// A frame this much shorter than the refresh period cannot have waited for the display.
constexpr double kFastShare = 0.75;
} // namespace

FramePacer::FramePacer(double refreshHz) : period_(1.0 / (refreshHz > 0.0 ? refreshHz : kDefaultRefreshHz)) {}

void FramePacer::observe(double interval) {
    fast_ = interval < kFastShare * period_ ? fast_ + 1 : 0;
    if (fast_ >= kEvidenceFrames) capping_ = true;
}

double FramePacer::presented(double now) {
    if (!started_) {
        started_ = true;
        last_ = now;
        deadline_ = now + period_;
        return 0.0;
    }
    if (!capping_) {
        observe(now - last_);
        last_ = now;
        if (!capping_) {
            deadline_ = now + period_;
            return 0.0;
        }
    }
    // Frames begin on a steady beat; a late frame starts the beat again from itself rather
    // than letting the next frames hurry to catch up.
    if (now >= deadline_) {
        deadline_ = now + period_;
        return 0.0;
    }
    const double wait = deadline_ - now;
    deadline_ += period_;
    return wait;
}

} // namespace eng
