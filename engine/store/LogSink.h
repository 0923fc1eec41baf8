#pragma once
// Where the store's diagnostic lines go.
#include <functional>
#include <string_view>

namespace eng {

/// Receives one diagnostic line (no trailing newline). The SQLite store may call it from its
/// writer thread.
using LogSink = std::function<void(std::string_view line)>;

/// Writes the line and a newline to standard error.
void logToStderr(std::string_view line);

} // namespace eng
