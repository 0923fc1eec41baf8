#pragma once
// A gamepad for scripted sessions: SDL's virtual game controller, whose buttons are
// pressed by lines read from a file or FIFO (NITRO_VIRTUAL_PAD=PATH), so that a test can
// drive the game through the same events a real pad gives. A line is "BUTTON down" or
// "BUTTON up", BUTTON as SDL names it: a, b, x, y, back, start, dpup, dpdown, dpleft,
// dpright, leftshoulder... Unknown or malformed lines are skipped.
#include <memory>
#include <string>

struct _SDL_Joystick;

namespace eng {

class VirtualGamepad {
public:
    /// Attaches the virtual pad (SDL's game-controller subsystem must be up) and opens
    /// `path` for reading without waiting; nullptr with a one-line `error`.
    static std::unique_ptr<VirtualGamepad> attach(const std::string& path, std::string& error);
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    /// Applies the whole lines that arrived since the last call (before the event pump,
    /// which turns the new button states into the pad's events).
    void poll();

private:
    VirtualGamepad() = default;
    void apply(const std::string& line);
    _SDL_Joystick* joystick_ = nullptr;
    int device_ = -1;
    int fd_ = -1;
    std::string pending_;
};

} // namespace eng
