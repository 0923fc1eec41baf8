/*
 * Turns text lines into button states of a virtual SDL joystick. attach() opens the command source
 * and registers the device; each poll() then drains the descriptor into pending_, cuts off the
 * finished lines and hands them to apply(). A line that arrives in pieces waits in pending_ for a
 * later poll().
 */
#include "engine/platform/VirtualGamepad.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

namespace eng {

namespace {

/// A longer line is no command: it is dropped rather than kept growing.
constexpr std::size_t kMaxLine = 256;

} // namespace

std::unique_ptr<VirtualGamepad> VirtualGamepad::attach(const std::string& path, std::string& error) {
    std::unique_ptr<VirtualGamepad> pad(new VirtualGamepad());
    // O_NONBLOCK lets a FIFO open before it has a writer and keeps the reads in poll() from
    // stalling the frame.
    pad->fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (pad->fd_ < 0) {
        error = "cannot open the virtual pad's commands " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // Buttons in SDL's own order (the mapping SDL makes from the mask follows it), up to the
    // D-pad, and the six axes.
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    // One bit per button: 15 buttons give 0x7FFF, and six axes give 0x3F below.
    desc.button_mask = (1u << desc.nbuttons) - 1u;
    desc.axis_mask = (1u << desc.naxes) - 1u;
    desc.name = "nitrorider virtual pad";
    pad->device_ = SDL_JoystickAttachVirtualEx(&desc);
    // On failure the destructor undoes whatever part was set up, going by the -1 and null
    // defaults.
    if (pad->device_ < 0 || !(pad->joystick_ = SDL_JoystickOpen(pad->device_))) {
        error = std::string("cannot attach a virtual pad: ") + SDL_GetError();
        return nullptr;
    }
    return pad;
}

VirtualGamepad::~VirtualGamepad() {
    if (joystick_) SDL_JoystickClose(joystick_);
    if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    if (fd_ >= 0) ::close(fd_);
}

void VirtualGamepad::poll() {
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) break; // nothing more now (or no writer yet)
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        apply(pending_.substr(0, end));
        pending_.erase(0, end + 1);
    }
    // Only an unfinished tail is left here, so complete lines are applied whatever their length.
    if (pending_.size() > kMaxLine) pending_.clear();
}

void VirtualGamepad::apply(const std::string& line) {
    std::istringstream words(line);
    std::string name, state;
    // Words after the state are ignored.
    if (!(words >> name >> state) || (state != "down" && state != "up")) return;
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
    // SDL also knows names beyond the D-pad, which this device does not declare.
    if (b == SDL_CONTROLLER_BUTTON_INVALID || b > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) return;
    SDL_JoystickSetVirtualButton(joystick_, b, state == "down" ? SDL_PRESSED : SDL_RELEASED);
}

} // namespace eng
