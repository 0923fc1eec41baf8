#include "engine/platform/X11WindowManager.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace eng {

bool x11WithoutWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display* display = info.info.x11.display;
    XWindowAttributes root{};
    if (!XGetWindowAttributes(display, DefaultRootWindow(display), &root)) return false;
    // A window manager is the one client that asks to redirect the root's children.
    return (root.all_event_masks & SubstructureRedirectMask) == 0;
#else
    (void)window;
    return false;
#endif
}

} // namespace eng
