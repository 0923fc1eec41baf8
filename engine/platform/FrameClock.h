#pragma once
// Frame steps for the window loop. The world always moves in whole steps of a fixed
// length, so a run ridden in a window or a browser tab is the very run a recording of it
// replays (a headless run takes the same steps). Real time is counted out in steps of
// 1/60 s: a display frame runs as many as have come due (none yet on a display faster
// than 60 Hz, two or three on a slow machine), a stall (a dragged window, a breakpoint)
// catches up a tenth of a second at most. A frame within 2 ms of one step counts as
// exactly one, so a 59.94 Hz display never stutters with an extra step now and then (the
// world then runs 0.1 % slow); and time owed within a quarter step of a whole number of
// steps runs that number, so a frame a few milliseconds early does not skip its step and
// leave the next to run two.
// `--fps N` instead gives one step of 1/N s per display frame, however long it takes.
namespace eng {

/// One step's frame time at `fps` frames a second (the same float everywhere it is used).
[[nodiscard]] inline float stepSeconds(int fps) { return 1.0f / static_cast<float>(fps); }

/// The steps one display frame runs.
struct FrameSteps {
    int count = 1;     ///< engine frames to run before this picture; 0: none is due yet
    float seconds = 0; ///< the frame time of each
    double wait = 0.0; ///< with none due: seconds until the next one is
};

class FrameClock {
public:
    /// The steps real-time frames are counted out in.
    static constexpr int kRealTimeFps = 60;
    /// Longest stretch of real time caught up at once, in seconds.
    static constexpr double kMaxCatchUp = 0.1;
    /// A display frame this close to one step counts as exactly one (seconds).
    static constexpr double kSnap = 0.002;
    /// Time owed within this part of a step of a whole number of steps runs that number
    /// (a browser's frames come a few milliseconds early or late).
    static constexpr double kRoundWithin = 0.25;

    /// `fixedFps` > 0 gives one step of exactly 1/fixedFps seconds per display frame; 0
    /// counts steps of 1/kRealTimeFps out of the real clock.
    explicit FrameClock(int fixedFps = 0);

    /// The steps of the display frame starting at `nowSeconds` (any monotonic clock).
    FrameSteps next(double nowSeconds);
    [[nodiscard]] bool fixed() const { return fixed_; }

private:
    bool fixed_;
    float step_;
    double owed_ = 0.0; ///< real time not yet stepped (a little under 0 after a rounded-up step)
    double last_ = 0.0;
    bool started_ = false;
};

} // namespace eng
