#pragma once
// The game's modes, one row each: the scenes of the mode (build index, name, builder), the
// pilot that rides it as a player would, the watch that decides when a headless run of it
// is over and writes its summary line, the figures of its state line, and what a window's
// attract mode does in it once a run is done. The app runs any row with one headless loop
// and one window loop, and names no mode: a new mode is a new row in ModeTable.cpp (a
// seventh level, a new row of the level table).
//
// A headless run's summary line is always
//   seed=S scene=N frames=F <the watch's pairs> frame_us_mean=M frame_us_worst=W
// with the watch's pairs in the mode's own words (distance_m=... end=crash, kills=..., ...).
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/scenes/SceneTable.h"

namespace eng {
class InputSource;
class Scene;
} // namespace eng

namespace game {

/// What a headless run reports, as it goes and at its end.
class RunWatch {
public:
    virtual ~RunWatch() = default;
    /// Reads the scene after each frame of the run while it is one of the mode's scenes.
    virtual void observe(const eng::Scene& scene) = 0;
    /// The run is over: the loop stops (after the mode's banking frame, if it has one).
    [[nodiscard]] virtual bool over() const = 0;
    /// The summary line's own pairs, between frames= and frame_us_mean=.
    [[nodiscard]] virtual std::string pairs() const = 0;
    /// One line for a person, printed before the summary line.
    struct Facts {
        std::uint64_t seed = 0;
        long long frames = 0;
        std::string where; ///< "scene N (name)" of the scene at the end
    };
    [[nodiscard]] virtual std::string sentence(const Facts& facts) const = 0;
};

/// What a window's attract mode does in a mode's scene once its run is done.
enum class Attract {
    GoOn,       ///< the pilot goes on itself: restart, next level
    BackToRide, ///< after a pause, back to the scene last ridden (the menu, left by MENU)
};

/// One mode of the game.
struct Mode {
    std::string_view name;
    /// Its scenes, by rising build index.
    std::span<const SceneEntry> scenes;
    /// A pilot for it; `goOn` in a window's attract mode (restart, next), else a run ends
    /// with its result. nullptr: nobody rides it.
    std::unique_ptr<eng::InputSource> (*pilot)(bool goOn) = nullptr;
    /// A new watch of one headless run.
    std::unique_ptr<RunWatch> (*watch)() = nullptr;
    /// The state line's figures after "scene=N" ("x=... z=..."), empty for none.
    std::string (*state)(const eng::Scene& scene) = nullptr;
    /// Frames a headless run lasts at most without --frames.
    long long headlessFrames = 0;
    /// After the ending, one more frame, not counted, in which the game-over step stores
    /// the run's totals.
    bool bankingFrame = false;
    Attract attract = Attract::GoOn;
};

/// The scene a headless run starts in when none is named: the endless run.
inline constexpr int kHeadlessStartScene = kEndlessScene;

/// Every mode, the menu first.
[[nodiscard]] std::span<const Mode> modeTable();
/// The mode whose scenes hold build index `index`, or nullptr.
[[nodiscard]] const Mode* modeOf(int index);

} // namespace game
