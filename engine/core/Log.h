#pragma once
// The diagnostic log: developer-facing lines, never shown to the player.
//
// Two levels: ordinary lines (something a developer should hear about: a missing template,
// a scene built wrongly) always reach the sink; debug lines (routine diagnostics such as the
// screen resolution or an ad's outcome) reach it only while verbose is on. Captured lines
// keep both, so tests read debug lines whatever the level.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    using Sink = std::function<void(std::string_view)>;

    /// Writes one ordinary line to the sink (stderr unless replaced).
    void write(std::string_view line);
    /// Writes one debug line: to the sink only while verbose is on; always captured.
    void debug(std::string_view line);
    /// Debug lines reach the sink too (the game's --verbose).
    void setVerbose(bool on) { verbose_ = on; }
    [[nodiscard]] bool verbose() const { return verbose_; }
    /// Replaces where lines go; an empty sink silences the log.
    void setSink(Sink sink) {
        sink_ = std::move(sink);
        customSink_ = true;
    }
    /// Starts keeping every line in memory as well (tests read them back).
    void capture(bool on) { capturing_ = on; }
    [[nodiscard]] const std::vector<std::string>& captured() const { return lines_; }
    /// True when some captured line contains `fragment`.
    [[nodiscard]] bool contains(std::string_view fragment) const;
    void clearCaptured() { lines_.clear(); }

private:
    void emit(std::string_view line);

    Sink sink_;
    bool customSink_ = false;
    bool capturing_ = false;
    bool verbose_ = false;
    std::vector<std::string> lines_;
};

} // namespace eng
