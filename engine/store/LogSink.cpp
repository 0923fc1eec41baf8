/*
 * Prints by explicit length, since a string_view need not end in a null.
 */
#include "engine/store/LogSink.h"

#include <cstdio>

namespace eng {

void logToStderr(std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); }

} // namespace eng
