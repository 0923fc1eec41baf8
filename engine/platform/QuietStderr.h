#pragma once
// Keeps stderr quiet while it lives. The libraries under SDL (sound servers, Wayland)
// print lines of their own when a device is missing; the game says it in one line.
// Only for short stretches on the main thread at start-up: every thread's stderr goes.
namespace eng {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

} // namespace eng
