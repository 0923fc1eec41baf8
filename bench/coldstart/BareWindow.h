#pragma once
// What the cold-start yardsticks share: SDL2's window with an OpenGL 3.3 core context, its
// first frame presented and stamped (the wall-clock time bench/cold_start.sh reads), and
// more frames at about 60 a second for the memory benchmark. Header-only, so each
// yardstick links nothing but SDL2 and libepoxy.
#include <cstdio>
#include <ctime>

#include <SDL.h>
#include <epoxy/gl.h>

namespace bare {

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLbitfield clearBits = GL_COLOR_BUFFER_BIT;
};

/// Opens the 1280x720 window and makes its context current, with vsync asked for and the
/// first events taken. `depthBits` and `stencilBits` of 0 keep SDL's defaults (the depth
/// buffer is then not cleared). False (with a line naming `program`) when it cannot.
inline bool open(const char* program, Window& w, int depthBits = 0, int stencilBits = 0) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    if (depthBits > 0) {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
        w.clearBits |= GL_DEPTH_BUFFER_BIT;
    }
    if (stencilBits > 0) SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencilBits);
    w.window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!w.window) return false;
    w.context = SDL_GL_CreateContext(w.window);
    if (!w.context) return false;
    SDL_GL_SetSwapInterval(1);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    return true;
}

/// Clears, presents, waits for the GL and prints when the first frame was presented.
inline void presentFirstFrame(Window& w) {
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(w.clearBits);
    SDL_GL_SwapWindow(w.window);
    glFinish();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::printf("first_frame_ns=%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    std::fflush(stdout);
}

/// Goes on clearing and presenting, about 60 frames a second, up to `frames` in all or
/// until asked to quit (SIGTERM arrives as SDL_QUIT).
inline void run(Window& w, long frames) {
    bool quit = false;
    SDL_Event e;
    for (long f = 1; f < frames && !quit; ++f) {
        while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT;
        glClear(w.clearBits);
        SDL_GL_SwapWindow(w.window);
        SDL_Delay(16);
    }
}

/// Ends the context, the window and SDL.
inline void close(Window& w) {
    SDL_GL_DeleteContext(w.context);
    SDL_DestroyWindow(w.window);
    SDL_Quit();
}

} // namespace bare
