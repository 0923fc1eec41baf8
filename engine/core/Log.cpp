/*
 * Sends lines to stderr or a replacement sink, and keeps copies while capturing.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

void Log::write(std::string_view line) {
    if (capturing_) lines_.emplace_back(line);
    emit(line);
}

void Log::debug(std::string_view line) {
    if (capturing_) lines_.emplace_back(line);
    if (verbose_) emit(line);
}

void Log::emit(std::string_view line) {
    if (customSink_) {
        // An empty custom sink drops the line instead of falling back to stderr.
        if (sink_) sink_(line);
        return;
    }
    // The explicit length matters because a string_view need not be null-terminated.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool Log::contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace eng
