#pragma once
// Frame time for the window loop: the real time between frames, clamped so that a stall
// (a dragged window, a breakpoint) never turns into one huge physics step; or a fixed
// step when the command line asks for one (`--fps N`).
namespace eng {

class FrameClock {
public:
    /// Longest frame the game ever sees, in seconds.
    static constexpr float kMaxFrame = 0.1f;
    /// Frame time of the first frame in real-time mode (there is no previous frame).
    static constexpr float kFirstFrame = 1.0f / 60.0f;

    /// `fixedFps` > 0 gives frames of exactly 1/fixedFps seconds; 0 follows the real clock.
    explicit FrameClock(int fixedFps = 0);

    /// Frame time of the frame starting at `nowSeconds` (any monotonic clock).
    float next(double nowSeconds);
    [[nodiscard]] bool fixed() const { return fixedDt_ > 0.0f; }

private:
    float fixedDt_ = 0.0f;
    double last_ = 0.0;
    bool started_ = false;
};

} // namespace eng
