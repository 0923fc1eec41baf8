/*
 * Brings up SDL video, opens a window with an OpenGL context and keeps its swap interval and
 * fullscreen state. open() works in a fixed order: subsystems, GL attributes, window, context,
 * then the settings that need a current context; a step that fails fills `error` and returns null.
 * The Window owns both handles and one hold on the SDL subsystems, all given back by its
 * destructor. Fullscreen goes through SDL, or through coverDisplay() on X11 without a window
 * manager, where windowed_ holds the way back.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/platform/EnvVar.h"
#include "engine/platform/QuietStderr.h"
#include "engine/platform/SessionBusGuard.h"
#include "engine/platform/StartupTrace.h"
#include "engine/platform/X11WindowManager.h"

namespace eng {

bool displayAvailable() { return envSet("DISPLAY") || envSet("WAYLAND_DISPLAY") || envSet("SDL_VIDEODRIVER"); }

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string& error) {
    int up = 0;
    {
        // Both guards are destroyed at the end of this block, before the result is looked at, so
        // they cover the SDL start alone.
        QuietStderr quiet;
        SessionBusGuard noBusLaunch;
        up = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (up != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL falls back to its offscreen driver when no display answers; a player would see
    // nothing, so that counts as no display unless it was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::strcmp(driver, "offscreen") == 0 && !(asked && std::strcmp(asked, "offscreen") == 0)) {
        const char* display = std::getenv("DISPLAY");
        // DISPLAY may be unset, and a null pointer must not be appended to a std::string, hence
        // the empty text.
        error = std::string("no display answered (DISPLAY=") + (display ? display : "") + ")";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // SDL reads these attributes while it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    startupMark("video-up");
    if (o.beforeDriver) o.beforeDriver();
    startupMark("driver-ready");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    std::unique_ptr<Window> w(new Window());
    w->window_ =
        SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        // Without window_ the destructor does no SDL cleanup, so the hold on the subsystems is
        // given back by hand, after the error text has been copied.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    startupMark("window-made");
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr; // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    startupMark("context-made");
    w->fullscreen_ = o.fullscreen;
    // Gives a window that starts fullscreen a place to return to, since coverDisplay(false) may
    // run before coverDisplay(true) has recorded a real one.
    w->windowed_ = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height};
    w->setVsync(o.vsync);
    // notifyFocus() calls the handlers only on a change from true to false, so a wrong start value
    // would lose or invent the first focus loss.
    w->focused_ = (SDL_GetWindowFlags(w->window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
    return w;
}

// The context goes before its window, and SDL last. window_ is set only once the subsystems are
// up, so it also stands for the hold on them.
Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

GameBox Window::gameBox() const { return gameBoxFor(drawableWidth(), drawableHeight(), true); }

// A 2560x1440 drawable in a 1280x720 window gives (2, 2). A window without area gives 1 rather
// than a division by zero.
Vec2 Window::pixelsPerPoint() const {
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return Vec2(1.0f);
    return {static_cast<float>(pw) / static_cast<float>(ww), static_cast<float>(ph) / static_cast<float>(wh)};
}

bool Window::minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::setVsync(bool on) {
    // Adaptive vsync first (tears rather than stalls on a late frame), then plain.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached with vsync off, or when the driver refused the adaptive interval.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::toggleFullscreen() {
    const bool next = !fullscreen_;
    if (x11WithoutWindowManager(window_)) {
        coverDisplay(next);
        fullscreen_ = next;
        return;
    }
    // fullscreen_ follows only a switch that SDL reports as done, so a refused one leaves the old
    // state standing.
    if (SDL_SetWindowFullscreen(window_, next ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) fullscreen_ = next;
}

void Window::coverDisplay(bool cover) {
    // Started fullscreen: SDL's own state goes first, then the window's size is ours.
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) SDL_SetWindowFullscreen(window_, 0);
    if (cover) {
        // Place and size are read before the border, position and size change below, or the way
        // back would be lost.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
        SDL_Rect bounds{};
        // SDL answers a negative index when it cannot tell the display; the first display is taken
        // then.
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &bounds) != 0) return;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        return;
    }
    SDL_SetWindowBordered(window_, SDL_TRUE);
    if (windowed_.width > 0 && windowed_.height > 0) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
}

bool Window::pacesFrames() const { return false; }

int Window::refreshRate() const {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

std::string Window::driver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "unknown";
}

} // namespace eng
