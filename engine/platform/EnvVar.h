#pragma once
// Reading the environment the platform layer starts from.
#include <cstdlib>

namespace eng {

/// True when the variable is set to something other than the empty string.
inline bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

} // namespace eng
