#pragma once
#include "app/CommandLine.h"

namespace eng {
class Engine;
}

namespace app {

/// Runs frames with a fixed frame time and no window or sound; returns the exit status.
int runHeadless(eng::Engine& engine, const Options& options);

} // namespace app
