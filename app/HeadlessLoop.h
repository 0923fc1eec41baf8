#pragma once
#include <cstdint>

#include "app/CommandLine.h"

namespace eng {
class Engine;
} // namespace eng

namespace app {

/// The scene a headless run starts in: --scene, else the endless run (scene 7).
[[nodiscard]] int headlessScene(const Options& options);

/// Runs the loaded scene's mode (game/scenes/ModeTable.h) with a fixed frame time and no
/// window or sound: its pilot rides, and the run goes on until the mode's watch says it is
/// over (or --frames, or the mode's own limit). Then one line for a person and the summary
/// line, always last: seed, scene, frames, the mode's own pairs, frame_us_mean and
/// frame_us_worst. Returns the exit status.
int runHeadless(eng::Engine& engine, const Options& options, std::uint64_t seed);

} // namespace app
