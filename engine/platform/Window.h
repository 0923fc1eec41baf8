#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context (functions through libepoxy).
// Resizable; F11 or Alt+Enter toggle fullscreen (desktop resolution; on an X display
// with no window manager to act on that, the window covers the display itself and goes
// back to its windowed place and size); vsync on unless asked otherwise. Losing the keyboard focus calls the focus-lost
// handlers, which the game uses to let go of held input and pause.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/GameBox.h"

struct SDL_Window;

namespace eng {

struct WindowOptions {
    std::string title = "nitrorider";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    /// Called just before the window's GL driver is first entered (the window and its
    /// context are created); a warm-up of the driver on another thread finishes there.
    std::function<void()> beforeDriver;
};

/// Whether a display is likely there: DISPLAY or WAYLAND_DISPLAY set, or SDL_VIDEODRIVER
/// chosen (e.g. "offscreen", which needs no display at all).
bool displayAvailable();

class Window {
public:
    /// Opens the window and makes its GL context current; nullptr with a one-line `error`.
    static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Size of the GL drawable in pixels (the engine's screen).
    [[nodiscard]] int drawableWidth() const;
    [[nodiscard]] int drawableHeight() const;
    /// Where in the drawable the game is drawn: all of it, or on a desktop a landscape box
    /// across a window taller than wide (engine/platform/GameBox.h).
    [[nodiscard]] GameBox gameBox() const;
    /// Drawable pixels per window coordinate (above 1 on high-density screens).
    [[nodiscard]] Vec2 pixelsPerPoint() const;
    void swap();
    void setVsync(bool on);
    void toggleFullscreen();
    [[nodiscard]] bool fullscreen() const { return fullscreen_; }
    [[nodiscard]] bool focused() const { return focused_; }
    /// Iconified (nothing of it is on screen).
    [[nodiscard]] bool minimized() const;
    /// Whether swap() itself waits for the display's next frame (a browser's animation
    /// frame), so the loop never needs to wait out a refresh of its own.
    [[nodiscard]] bool pacesFrames() const;
    /// The refresh rate of the display the window is on (Hz), 0 when it does not say.
    [[nodiscard]] int refreshRate() const;
    /// SDL's name of the video driver in use ("x11", "wayland", "offscreen"...).
    [[nodiscard]] std::string driver() const;
    /// GL_VERSION and GL_RENDERER, for the log.
    [[nodiscard]] std::string glDescription() const;

    /// Called (in order added) each time the window loses the keyboard focus.
    void onFocusLost(std::function<void()> handler) { focusLost_.push_back(std::move(handler)); }
    /// The event pump reports focus changes here.
    void notifyFocus(bool gained);

private:
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Window() = default;
    /// Fullscreen without a window manager: the window itself covers its display, or
    /// takes back `windowed_`.
    void coverDisplay(bool cover);
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    Placement windowed_; ///< where the window was before it covered the display
    bool focused_ = false;
    std::vector<std::function<void()>> focusLost_;
};

} // namespace eng
