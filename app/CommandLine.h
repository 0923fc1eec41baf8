#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autopilot = false;
    bool verbose = false; // debug lines of the log on stderr too
    bool fullscreen = false;
    bool debugDraw = false; // show debug drawing in every scene
    int scene = 0;
    bool sceneGiven = false; // --scene was on the command line
    std::uint64_t seed = 0;  // 0: from the clock
    bool seedGiven = false;
    long long frames = -1; // -1: until quit (headless: one run)
    int fps = 0;           // 0: real time; N: fixed 1/N s frames
    std::string save;      // empty: the default save path
    std::string screenshot;
    int windowWidth = 1280;
    int windowHeight = 720;
    int benchRender = 0;      // frames of the render benchmark, 0: off
    std::string record;       // --record: write the run's recording here
    std::string replay;       // --replay: ride this recording
    int exportGhostLevel = 0; // --export-ghost LEVEL PATH: the save's best run of LEVEL ...
    std::string exportGhost;  // ... written to PATH (nothing is ridden)
    std::string importGhost;  // --import-ghost PATH: a recording made its level's ghost
};

/// The scene numbers the build has, first to last (the game's scene table).
struct SceneRange {
    int first = 0;
    int last = 0;
};

struct ParseResult {
    Options options;
    /// Empty on success, else the one line to print before exiting with status 2.
    std::string error;
};

/// Reads the arguments; a --scene outside `scenes` is an error naming the range.
ParseResult parseCommandLine(const std::vector<std::string_view>& args, SceneRange scenes);
/// The --help text: the options, then the controls. The manual page is made from it too
/// (help2man at build time), so its sections are paragraphs headed "Name:".
std::string usage(SceneRange scenes);

} // namespace app
