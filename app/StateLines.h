#pragma once
// With NITRO_STATE_LINES=1 the game prints one line a frame for scripts to follow:
//   state frame=N scene=S screen=WxH [focus=NAME] [the mode's figures] step=K
// frame: the window's display frame (a headless run's engine frame); S: the scene's build
// index; the interface's screen in pixels; the control the keys' focus is on; the figures
// the scene's mode gives (the rider's x and z, the workshop's roads); K: the engine frames
// run so far, so a window run's lines can be held against a headless replay's.
namespace eng {
class Engine;
} // namespace eng

namespace app {

[[nodiscard]] bool stateLinesWanted();
void printStateLine(eng::Engine& engine, long long frame);

} // namespace app
