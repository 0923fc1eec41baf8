#pragma once
// Whether a window manager runs on the X display of a window. X itself does not act on a
// request for fullscreen: the window manager does, and without one (a bare X server, a
// kiosk, a virtual display) the window stays as it was while SDL takes it as done.
struct SDL_Window;

namespace eng {

/// True when the window is on X11 and no window manager runs there (nobody redirects the
/// root window's children); false on any other video driver, or when one runs.
[[nodiscard]] bool x11WithoutWindowManager(SDL_Window* window);

} // namespace eng
