#pragma once
// --export-ghost and --import-ghost: a ghost taken out of the save or put into it, and
// nothing ridden. An import is checked whole (read, this build's, a finished level race)
// before the save is opened, so a refused file leaves the save as it was.
#include <string_view>

#include "app/CommandLine.h"

namespace app {

/// Whether the command line asks for one of them.
[[nodiscard]] bool sharesGhost(const Options& options);
/// Does what it asks; the exit status (2 for a refused file, 1 when the save cannot be used).
[[nodiscard]] int shareGhost(const Options& options, std::string_view version);

} // namespace app
