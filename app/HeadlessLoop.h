#pragma once
#include <cstdint>

#include "app/CommandLine.h"

namespace eng {
class Engine;
} // namespace eng

namespace app {

/// The scene a headless run starts in: --scene, else the endless run (scene 7).
[[nodiscard]] int headlessScene(const Options& options);

/// Runs frames with a fixed frame time and no window or sound. In an endless-run scene it
/// runs until the run ends (or --frames) and prints one line of key=value pairs: seed,
/// scene, frames, distance_m, score, coins, end (crash, fall, gameover or frames),
/// frame_us_mean and frame_us_worst. In the road workshop (scene 10) the line has nodes,
/// roads and buffered (nodes of a road in progress) instead of the run's figures.
/// Returns the exit status.
int runHeadless(eng::Engine& engine, const Options& options, std::uint64_t seed);

} // namespace app
