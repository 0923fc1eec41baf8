/*
 * Turns the program's arguments into an Options, or into one line saying why they are refused, and
 * builds the help text. parseCommandLine goes through the arguments once from left to right,
 * trying the plain switches first, then the options with one file path, then those with numbers or
 * several parts, and stops at the first it cannot use. Numbers go through parseNumber, which
 * checks the whole text and the range before it writes. A repeated option overwrites the earlier
 * value.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "engine/core/OneLine.h"
#include "game/scenes/SceneTable.h"

namespace app {

namespace {

// Reads all of s as a number from lo to hi, both included, and writes out only on success.
// from_chars skips no spaces and takes no plus sign, and the check on p refuses leftovers: "12a"
// stops at the a and fails. Empty text and a number too large for T come back in ec.
template <class T>
bool parseNumber(std::string_view s, T& out, T lo, T hi) {
    T v{};
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Splits at the first x: "1280x720" gives w 1280 and h 720, while in "1280x720x2" the second part
// "720x2" fails parseNumber. The width is written before the height is read, so w and h are to be
// used only when this returns true.
bool parseSize(std::string_view s, int& w, int& h) {
    const auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    return parseNumber(s.substr(0, x), w, 160, 16384) && parseNumber(s.substr(x + 1), h, 120, 16384);
}

std::string sceneRangeText(SceneRange scenes) {
    return std::to_string(scenes.first) + ".." + std::to_string(scenes.last);
}

/// Sets the switch `a` names; false when it names none.
bool parseSwitch(std::string_view a, Options& o) {
    bool* on = a == "--help" || a == "-h"      ? &o.help
               : a == "--version" || a == "-v" ? &o.version
               : a == "--headless"             ? &o.headless
               : a == "--autopilot"            ? &o.autopilot
               : a == "--verbose"              ? &o.verbose
               : a == "--fullscreen"           ? &o.fullscreen
               : a == "--debug-draw"           ? &o.debugDraw
                                               : nullptr;
    if (on) *on = true;
    return on != nullptr;
}

/// The option that `a` names whose value is one file path, or none.
std::string* pathOption(std::string_view a, Options& o) {
    // --export-ghost is not among these, since a level number comes before its path.
    return a == "--save"           ? &o.save
           : a == "--record"       ? &o.record
           : a == "--replay"       ? &o.replay
           : a == "--import-ghost" ? &o.importGhost
           : a == "--screenshot"   ? &o.screenshot
                                   : nullptr;
}

} // namespace

// Only the range comes from the argument; the scene and level numbers in the fixed text are
// written out by hand and have to be kept in step with the scene table.
std::string usage(SceneRange scenes) {
    return "Usage: nitrorider [options]\n"
           "\n"
           "A 3D motorbike game: an endless run, an arena duel, level races, a bike shop and a road builder.\n"
           "\n"
           "Options:\n"
           "  --help                 show this help and exit\n"
           "  --version, -v          show the version and exit\n"
           "  --headless             run without a window or sound\n"
           "  --autopilot            let the computer ride: the endless run, the level races (one\n"
           "                         after another in a window), the arena and the road workshop\n"
           "  --verbose              also print debug lines of the diagnostic log\n"
           "  --scene N              start in scene N, " +
           sceneRangeText(scenes) +
           " (0 menu, 1-6 level races, 7-8 endless run,\n"
           "                         9 arena, 10 road workshop; B in the menu opens the workshop)\n"
           "  --seed N               seed of the random source (same seed, same run)\n"
           "  --frames N             stop after N frames\n"
           "  --fps N                fixed frame time of 1/N seconds\n"
           "  --save PATH            save file (default: $XDG_DATA_HOME/nitrorider/save.db; with\n"
           "                         --autopilot none: the computer plays on a save in memory)\n"
           "  --screenshot PATH      write a PNG of the last frame (with --frames)\n"
           "  --windowed WxH         window size, e.g. 1280x720\n"
           "  --fullscreen           start fullscreen\n"
           "  --bench-render N       time N rendered frames and print the figures\n"
           "  --debug-draw           show debug drawing (nodes, joins, curve samples) in every scene\n"
           "  --record PATH          write the run's recording (its controls, frame by frame) to PATH\n"
           "  --replay PATH          ride a recording again, on a save in memory, and print its summary\n"
           "                         line (with --save: that save's best runs ride as its ghosts)\n"
           "  --export-ghost LEVEL PATH  write the save's best run of level LEVEL (1-6) to PATH\n"
           "  --import-ghost PATH    make a recording of a level race (a friend's) that level's ghost\n"
           "\n"
           "Controls:\n"
           "  Left/Right, A/D        steer (or the on-screen arrows, bottom left)\n"
           "  W, Up, Space           wheelie (or the button bottom right)\n"
           "  Space                  jump, in the arena\n"
           "  Esc                    pause and resume; in menus: back, closing the dialog in front\n"
           "  arrows, Enter, Space   in menus: move the focus, choose\n"
           "  R                      rewind\n"
           "  C                      tilt steering on or off (the steering keys tilt a virtual phone)\n"
           "  F11, Alt+Enter         fullscreen on or off\n"
           "  gamepad                left stick or D-pad steers, A wheelies, B jumps, Y rewinds,\n"
           "                         Start pauses, Back toggles tilt steering; in menus the D-pad\n"
           "                         moves the focus, A chooses, B and Start go back\n";
}

ParseResult parseCommandLine(const std::vector<std::string_view>& args, SceneRange scenes) {
    ParseResult r;
    Options& o = r.options;
    // Returns a copy of r, whose options keep whatever was set before the refused argument, so a
    // caller looks at error first.
    auto fail = [&r](std::string msg) {
        r.error = std::move(msg) + " (try --help)";
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        // Takes the next argument as the value and moves i on to it, so the loop does not read it
        // again as an option. Text starting with dashes is taken too: "--save --headless" sets
        // save to "--headless".
        auto value = [&](std::string_view& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string_view v;
        if (parseSwitch(a, o)) continue;
        if (std::string* path = pathOption(a, o)) {
            // An empty path is refused because an empty string in Options means the option was not
            // given.
            if (!value(v) || v.empty()) return fail(std::string(a) + " needs a file path");
            *path = std::string(v);
        } else if (a == "--scene") {
            if (!value(v) || !parseNumber(v, o.scene, scenes.first, scenes.last))
                return fail("--scene needs a scene number " + sceneRangeText(scenes));
            o.sceneGiven = true;
        } else if (a == "--seed") {
            // The type is named because 0 and UINT64_MAX have different types and T could not be
            // deduced from them. from_chars reads no minus sign into an unsigned type, so "-1" is
            // refused.
            if (!value(v) || !parseNumber<std::uint64_t>(v, o.seed, 0, UINT64_MAX))
                return fail("--seed needs a whole number");
            o.seedGiven = true;
        } else if (a == "--frames") {
            if (!value(v) || !parseNumber<long long>(v, o.frames, 1, 1LL << 40))
                return fail("--frames needs a positive number");
        } else if (a == "--fps") {
            if (!value(v) || !parseNumber(v, o.fps, 1, 1000)) return fail("--fps needs a number 1..1000");
        } else if (a == "--export-ghost") {
            std::string_view path;
            // The tests run left to right and stop at the first failure, so the level is taken
            // before the path: "--export-ghost 3 run.rec" sets the level to 3 and moves i on by
            // two.
            if (!value(v) || !parseNumber(v, o.exportGhostLevel, 1, game::kLevelCount) || !value(path) || path.empty())
                return fail("--export-ghost needs a level 1.." + std::to_string(game::kLevelCount) +
                            " and a file path");
            o.exportGhost = std::string(path);
        } else if (a == "--windowed") {
            if (!value(v) || !parseSize(v, o.windowWidth, o.windowHeight))
                return fail("--windowed needs a size like 1280x720");
        } else if (a == "--bench-render") {
            if (!value(v) || !parseNumber(v, o.benchRender, 1, 1000000))
                return fail("--bench-render needs a frame count");
        } else {
            return fail("unknown argument '" + eng::oneLine(a) + "'");
        }
    }
    return r;
}

} // namespace app
