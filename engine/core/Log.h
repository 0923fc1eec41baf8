#pragma once
// The diagnostic log: developer-facing lines, never shown to the player.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    /// Writes one line to the sink (stderr unless replaced).
    void write(std::string_view line);
    /// Replaces where lines go; an empty sink silences the log.
    void setSink(Sink sink) { sink_ = std::move(sink); customSink_ = true; }
    /// Starts keeping every line in memory as well (tests read them back).
    void capture(bool on) { capturing_ = on; }
    [[nodiscard]] const std::vector<std::string>& captured() const { return lines_; }
    /// True when some captured line contains `fragment`.
    [[nodiscard]] bool contains(std::string_view fragment) const;
    void clearCaptured() { lines_.clear(); }

private:
    Sink sink_;
    bool customSink_ = false;
    bool capturing_ = false;
    std::vector<std::string> lines_;
};

} // namespace eng
