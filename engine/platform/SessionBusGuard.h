#pragma once
// Keeps SDL from starting a session bus of its own while it lives.
//
// When a process has no session bus (no DBUS_SESSION_BUS_ADDRESS and no socket at
// $XDG_RUNTIME_DIR/bus), libdbus "autolaunches" one: it forks from inside SDL's start-up.
// By then the game's start-up threads and the GL driver's are running, and a fork taken
// while another thread holds an allocator lock leaves a child that never reaches exec,
// with the game waiting on it for good. Without a bus SDL only loses the screensaver
// inhibit and input methods, so for the stretch of SDL's start-up the guard points
// libdbus at an address that fails at once; the variable is unset again afterwards, so
// programs the game starts later (the browser) see the environment as it was.
namespace eng {

class SessionBusGuard {
public:
    SessionBusGuard();
    ~SessionBusGuard();
    SessionBusGuard(const SessionBusGuard&) = delete;
    SessionBusGuard& operator=(const SessionBusGuard&) = delete;

    /// True when this guard set the address (there was no session bus to find).
    bool active() const { return active_; }

    /// The address set while the guard lives: a socket path that cannot exist.
    static constexpr const char* kNoBusAddress = "unix:path=/dev/null/no-session-bus";

private:
    bool active_ = false;
};

} // namespace eng
