#pragma once
// Keeps the window's frame rate at the display's when vsync does not hold (Xvfb and some
// drivers accept a swap interval and then present at once): without it an idle menu
// draws as fast as the machine can and burns several cores, on a phone its battery.
//
// The pacer watches the time from one presented frame to the next. While vsync holds, a
// swap waits for the display, so frames never come much faster than its refresh; a run
// of frames that do says it does not, and from then on the pacer asks the loop to wait
// out the rest of each refresh period. It never waits while frames are slower than that.
#include <array>
#include <cstddef>

namespace eng {

class FramePacer {
public:
    /// Refresh rate assumed when the display does not say (Hz).
    static constexpr double kDefaultRefreshHz = 60.0;
    /// Frames in a row that must come faster than the display before the cap starts.
    static constexpr std::size_t kEvidenceFrames = 8;

    /// `refreshHz` is the display's rate; 0 or less (unknown) means kDefaultRefreshHz.
    explicit FramePacer(double refreshHz);

    /// Reports that a frame was presented at `nowSeconds` (any monotonic clock); returns
    /// how many seconds the loop should wait before it starts the next frame (0 while
    /// vsync paces the frames or the frame was late anyway).
    double presented(double nowSeconds);

    /// Whether vsync was found not to hold, so the pacer now caps the rate.
    [[nodiscard]] bool capping() const { return capping_; }
    /// Seconds per frame at the display's rate.
    [[nodiscard]] double period() const { return period_; }

private:
    void observe(double interval);

    double period_;
    bool capping_ = false;
    bool started_ = false;
    double last_ = 0.0;     // when the previous frame was presented (before the cap)
    double deadline_ = 0.0; // while capping: when the next frame may begin
    std::size_t fast_ = 0;  // frames in a row that came faster than the display
};

} // namespace eng
