#pragma once
// What the game asks of the device besides input: screen, clock, network, browser,
// sound volume and graphics quality. Each is state the front end reads or a service
// behind an interface, so headless runs and tests can set them.
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// The display's current resolution in pixels.
struct Screen {
    int width = 1280;
    int height = 720;
    /// Screen pixels per point, the unit fingers are measured in (a CSS pixel in a browser,
    /// the window's unit on the desktop).
    float pixelsPerPoint = 1.0f;
};

/// How the interface is shown, for players who need it otherwise (the game's settings
/// panel sets these; all off by default).
struct InterfaceSettings {
    /// Labels' text is drawn this much larger (1, 1.25, 1.5), as far as each label's box
    /// holds it, never smaller than normal.
    float textScale = 1.0f;
    /// The riding buttons change sides: the steering pair goes right, wheelie and jump go
    /// left (engine/ui/UiLayout.h).
    bool leftHanded = false;
    /// No interface animations or moving backdrops: what would slide or spin holds still.
    bool reducedMotion = false;
};

/// Global sound settings.
struct AudioSettings {
    /// Master volume 0..1 applied to every audio source.
    float masterVolume = 1.0f;
    /// The player's own level 0..1 (a settings slider), on top of the master volume.
    float playerVolume = 1.0f;
    /// Level 0..1 of the sources marked as music, on top of both.
    float musicVolume = 1.0f;
};

/// Graphics quality presets 0 (fastest) .. 5 (finest); the renderer maps each to real settings.
struct Quality {
    static constexpr int kLevels = 6;
    int level = 5;
    void setLevel(int l) { level = l < 0 ? 0 : (l >= kLevels ? kLevels - 1 : l); }
};

/// Local date and time; tests fix it or move it.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    [[nodiscard]] TimePoint now() const { return fixed_ ? *fixed_ : std::chrono::system_clock::now(); }
    /// Freezes the clock at `t` (tests).
    void set(TimePoint t) { fixed_ = t; }
    /// Moves a frozen clock (or freezes the real one and moves it) by `d`.
    void advance(std::chrono::system_clock::duration d) { fixed_ = now() + d; }
    void useRealTime() { fixed_.reset(); }

private:
    std::optional<TimePoint> fixed_;
};

/// Whether the device reports any internet connection.
class Reachability {
public:
    virtual ~Reachability() = default;
    [[nodiscard]] virtual bool online() const = 0;
};

/// Opens a web address in the user's browser.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// True when the address was handed to a browser.
    virtual bool open(std::string_view url) = 0;
};

/// Fixed answer; the default in headless runs and tests.
class FixedReachability : public Reachability {
public:
    explicit FixedReachability(bool on = true) : on_(on) {}
    [[nodiscard]] bool online() const override { return on_; }
    void set(bool on) { on_ = on; }

private:
    bool on_;
};

/// Remembers addresses instead of opening them (headless runs and tests).
class RecordingUrlOpener : public UrlOpener {
public:
    bool open(std::string_view url) override {
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

} // namespace eng
