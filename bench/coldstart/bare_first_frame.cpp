// The yardstick for the game's cold start and memory: a bare SDL2 + OpenGL 3.3 program that
// opens a window, clears it, presents one frame and prints when that frame was presented.
// Given a number of frames, it goes on clearing and presenting that many, about 60 a second
// (the bare window's memory once it has run a while, for bench/memory_breakdown.sh).
// Usage: bare_first_frame [frames]
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <epoxy/gl.h>

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!w) return 1;
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) return 1;
    SDL_GL_SetSwapInterval(1);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    glClearColor(0.2f, 0.3f, 0.4f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(w);
    glFinish();
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::printf("first_frame_ns=%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
    std::fflush(stdout);
    bool quit = false;
    for (long f = 1; f < frames && !quit; ++f) {
        while (SDL_PollEvent(&e)) quit = quit || e.type == SDL_QUIT; // SIGTERM arrives as SDL_QUIT
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(w);
        SDL_Delay(16);
    }
    SDL_GL_DeleteContext(ctx);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
