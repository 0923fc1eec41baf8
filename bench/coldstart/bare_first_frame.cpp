// The yardstick for the game's cold start and memory: a bare SDL2 + OpenGL 3.3 program that
// opens a window, clears it, presents one frame and prints when that frame was presented.
// Given a number of frames, it goes on clearing and presenting that many, about 60 a second
// (the bare window's memory once it has run a while, for bench/memory_breakdown.sh).
// Usage: bare_first_frame [frames]
#include <cstdlib>

#include "bench/coldstart/BareWindow.h"

int main(int argc, char** argv) {
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1;
    bare::Window w;
    if (!bare::open("bare_first_frame", w)) return 1;
    bare::presentFirstFrame(w);
    bare::run(w, frames);
    bare::close(w);
    return 0;
}
