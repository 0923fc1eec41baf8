// The web build's window (engine/platform/Window.h): SDL2's canvas with a WebGL 2 (OpenGL
// ES 3.0) context. The page sizes the canvas in CSS pixels (the whole screen); the
// drawing buffer follows it at the device's pixel ratio, capped so that a phone's dense
// screen does not cost more pixels than a full-HD one. swap() hands the frame to the
// browser and waits for its next animation frame: the game's loop runs as on the desktop
// while the page stays responsive (no busy loop).
#include "engine/platform/Window.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr const char* kCanvas = "#canvas";
/// Highest drawing-buffer pixels per CSS pixel, and most drawing-buffer pixels in all.
constexpr double kMaxPixelRatio = 2.0;
constexpr double kMaxPixels = 1920.0 * 1080.0;

/// The open window, for the page's calls below (one at a time).
Window* openWindow = nullptr;

// Tells the page that the game has ended and its window is gone, so that the page can
// offer to start again instead of leaving a blank canvas.
// clang-format off
EM_JS(void, nitroTellPageClosed, (), {
    if (typeof Module.nitroEnded === 'function') Module.nitroEnded();
});
// clang-format on

// Resolves at the browser's next animation frame (a hidden tab pauses here, as a phone
// does with a game in the background).
EM_ASYNC_JS(void, nitroWaitForAnimationFrame, (),
            { await new Promise(function(resolve) { requestAnimationFrame(resolve); }); });

/// Sets the canvas's drawing buffer to its CSS size times the capped pixel ratio.
void fitCanvas() {
    double cssW = 0, cssH = 0;
    if (emscripten_get_element_css_size(kCanvas, &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS || cssW < 1 || cssH < 1)
        return;
    double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
    ratio = std::min(ratio, std::sqrt(kMaxPixels / (cssW * cssH)));
    const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
    const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
    int curW = 0, curH = 0;
    emscripten_get_canvas_element_size(kCanvas, &curW, &curH);
    if (curW != w || curH != h) emscripten_set_canvas_element_size(kCanvas, w, h);
}

} // namespace

bool displayAvailable() { return true; }

std::unique_ptr<Window> Window::open(const WindowOptions& o, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, o.width, o.height,
                                  SDL_WINDOW_OPENGL);
    if (!w->window_) {
        error = std::string("cannot open the canvas: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    fitCanvas();
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no WebGL 2 context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    w->focused_ = true;
    openWindow = w.get();
    return w;
}

Window::~Window() {
    if (openWindow == this) {
        openWindow = nullptr;
        nitroTellPageClosed();
    }
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    emscripten_get_canvas_element_size(kCanvas, &w, &h);
    return h;
}

// A browser held upright is a phone: the game asks for it to be turned instead.
GameBox Window::gameBox() const { return gameBoxFor(drawableWidth(), drawableHeight(), false); }

Vec2 Window::pixelsPerPoint() const {
    // SDL reports pointer positions in its window's units across the canvas's CSS box.
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return Vec2(1.0f);
    return {static_cast<float>(drawableWidth()) / static_cast<float>(ww),
            static_cast<float>(drawableHeight()) / static_cast<float>(wh)};
}

bool Window::minimized() const { return false; } // a hidden tab simply gets no animation frames

void Window::swap() {
    nitroWaitForAnimationFrame();
    fitCanvas(); // the screen may have turned or the page resized meanwhile
}

void Window::setVsync(bool) {} // the browser paces frames itself

bool Window::pacesFrames() const { return true; }

int Window::refreshRate() const { return 0; } // browsers do not tell; their animation frames follow it

void Window::toggleFullscreen() {
    // Browsers allow full screen only from the player's own gesture, which the page handles.
}

std::string Window::driver() const { return "emscripten"; }

} // namespace eng

/// Called by the page when it covers the game (the phone turned to portrait) and when it
/// uncovers it: covering counts as losing the focus, which pauses a run as leaving the tab
/// does; uncovering gives the focus back and leaves the pause to the player.
extern "C" EMSCRIPTEN_KEEPALIVE void nitroPageCovered(int covered) {
    if (eng::openWindow) eng::openWindow->notifyFocus(covered == 0);
}
