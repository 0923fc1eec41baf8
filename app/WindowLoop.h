#pragma once
// The game in a window: SDL events into input and the on-screen buttons, the engine's
// frames that are due, the 3D view, the interface, sound, and the swap, once per display
// frame (the whole frame order is written out in engine/core/Engine.h).
//
// The world moves in fixed steps of 1/60 s counted out of the real clock
// (engine/platform/FrameClock.h), so a run ridden in a window replays exactly; where vsync
// does not hold, frames are capped at the display's refresh rate (60 when it does not
// say; engine/platform/FramePacer.h). --frames N stops after N frames; --screenshot PATH
// writes frame N (or, without --frames, the frame in which the window was closed); --fps N
// gives one step of 1/N s per frame, however long the frame takes;
// --bench-render N times N frames at a fixed step without vsync, each finished with
// glFinish, and prints one `bench_render key=value...` line. With NITRO_STATE_LINES=1
// every display frame prints a state line (app/StateLines.h).
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace eng {
class Engine;
} // namespace eng

namespace app {

/// Whether the options need a window to do what they ask (a screenshot, the benchmark).
bool needsWindow(const Options& options);

/// Opens the window, loads the start scene and runs the game; returns the exit status.
/// Nothing (and `error` says why, in one line) when no window could be opened: the
/// caller may then run headless.
std::optional<int> runWindowed(eng::Engine& engine, const Options& options, std::string& error);

} // namespace app
