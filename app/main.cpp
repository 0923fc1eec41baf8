// nitrorider: the game's entry point. Parses the command line, opens the save, registers
// the scenes and runs the game in a window, or headless when asked to or when there is
// no display (saying so in one line).
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/GhostFiles.h"
#include "app/HeadlessLoop.h"
#include "app/RunRecording.h"
#include "app/WindowLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/OneLine.h"
#include "engine/device/DeviceServices.h"
#include "engine/platform/MallocArenas.h"
#include "engine/platform/StartupTrace.h"
#include "engine/platform/Window.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SavePath.h"
#include "engine/store/SqliteStore.h"
#include "game/ads/HouseAds.h"
#include "game/interface/Notice.h"
#include "game/replay/BestRunKeeper.h"
#include "game/replay/ControlsView.h"
#include "game/replay/Ghosts.h"
#include "game/replay/PageGhosts.h"
#include "game/replay/RunPlayer.h"
#include "game/scenes/SceneTable.h"

#ifndef NITRO_VERSION
#define NITRO_VERSION "dev"
#endif

namespace {

/// The player's save, or a memory store (with one line saying so, and `windowNotice` set
/// for the window's first scene) when it cannot be opened.
/// The autopilot plays on a save of its own, in memory, unless --save names one: what it
/// wins and spends is not the player's.
std::unique_ptr<eng::SettingsStore> openSave(const app::Options& options, std::string& windowNotice) {
    if (options.autopilot && options.save.empty()) return std::make_unique<eng::MemoryStore>();
    std::filesystem::path path =
        options.save.empty() ? eng::defaultSavePath("nitrorider") : std::filesystem::path(options.save);
    if (path.empty()) {
        std::fprintf(stderr, "no save location (set HOME or use --save PATH); progress will not be kept\n");
        windowNotice = "NO SAVE LOCATION: PLAYS WITHOUT SAVING";
        return std::make_unique<eng::MemoryStore>();
    }
    auto opened = eng::SqliteStore::open(path);
    const std::string shown = eng::oneLine(path.string());
    if (opened.inUse) {
        std::fprintf(stderr, "nitrorider: save %s is open in another running game; this session plays without saving\n",
                     shown.c_str());
        windowNotice = "SAVE IN USE: PLAYS WITHOUT SAVING";
        return std::make_unique<eng::MemoryStore>();
    }
    if (!opened.store) {
        std::fprintf(stderr, "cannot use save %s: %s; progress of this session will not be kept\n", shown.c_str(),
                     opened.error.c_str());
        windowNotice = "SAVE UNUSABLE: PLAYS WITHOUT SAVING";
        return std::make_unique<eng::MemoryStore>();
    }
    return std::move(opened.store);
}

/// The scene numbers --scene takes: the scene table's first to last.
app::SceneRange sceneRange() {
    const auto table = game::sceneTable();
    return {table.front().index, table.back().index};
}

/// What follows the reason when there is no window: headless for a plain run; for a
/// screenshot or a render benchmark, how to get a display without a screen.
const char* noWindowTail(const app::Options& options) {
    return app::needsWindow(options)
               ? "; a screenshot or render benchmark needs one: SDL_VIDEODRIVER=offscreen or a virtual display "
                 "(xvfb-run) works"
               : "; running headless";
}

/// Runs the game in a window; nothing when there is none to be had (the reason printed).
std::optional<int> tryWindow(eng::Engine& engine, const app::Options& options,
                             std::optional<eng::DeviceServices>& services) {
    if (!eng::displayAvailable()) {
        std::fprintf(stderr, "nitrorider: no display found (DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER unset)%s\n",
                     noWindowTail(options));
        return std::nullopt;
    }
    services.emplace(engine, eng::deviceConfig(), false);
    services->interstitials.setHouseAds(game::houseAds());
    std::string error;
    std::optional<int> status = app::runWindowed(engine, options, error);
    if (!status) std::fprintf(stderr, "nitrorider: %s%s\n", error.c_str(), noWindowTail(options));
    return status;
}

/// The answer to the command line alone (an error, --help, --version, a contradiction),
/// printed; nothing when the game is to run.
std::optional<int> answerWithoutPlaying(const app::ParseResult& parsed) {
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "nitrorider: %s\n", parsed.error.c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::usage(sceneRange()).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("nitrorider %s\n", NITRO_VERSION);
        return 0;
    }
    if (options.headless && app::needsWindow(options)) {
        std::fprintf(stderr,
                     "nitrorider: --screenshot and --bench-render need a window, not --headless (try --help)\n");
        return 2;
    }
    return std::nullopt;
}

/// --seed, else the clock.
std::uint64_t seedOf(const app::Options& options) {
    return options.seedGiven ? options.seed
                             : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

/// The game in a window, else headless (when asked, or when no window can be had and none
/// is needed); the exit status.
int play(eng::Engine& engine, const app::Options& options, std::uint64_t seed,
         std::optional<eng::DeviceServices>& services) {
    std::optional<int> windowed;
    if (!options.headless) windowed = tryWindow(engine, options, services);
    if (windowed) return *windowed;
    if (app::needsWindow(options))
        return 1; // a screenshot or benchmark without a window would report success for nothing
    services.reset();
    services.emplace(engine, eng::deviceConfig(), true);
    engine.loadSceneNow(app::headlessScene(options));
    return app::runHeadless(engine, options, seed);
}

/// The recording --replay names (read and ridden) and the run --record asks for (its scene
/// checked), before the save is opened, so that a refusal changes nothing; the exit status
/// of a refusal.
std::optional<int> prepareRecordings(app::Options& options, std::optional<game::replay::Recording>& replay) {
    if (!options.replay.empty()) {
        std::string error;
        replay = app::loadReplay(options, NITRO_VERSION, error);
        if (!replay) {
            std::fprintf(stderr, "nitrorider: %s\n", eng::oneLine(error).c_str());
            return 2;
        }
        app::rideRecording(options, *replay);
    }
    int recordedScene = 0;
    if (!options.record.empty()) {
        if (const std::string error = app::prepareRecord(options, recordedScene); !error.empty()) {
            std::fprintf(stderr, "nitrorider: %s (try --help)\n", error.c_str());
            return 2;
        }
    }
    return std::nullopt;
}

/// What rides along with a run: a recording that rides it instead of the player, or the
/// keeper of every run's best recording and the web page's ghost files.
struct RunCompanions {
    std::optional<game::replay::RunPlayer> player;
    std::optional<game::replay::BestRunKeeper> bestRuns; ///< every run recorded, the best kept in the save
    std::optional<game::replay::PageGhosts> pageGhosts;  ///< the web page's ghost files, on the live save
};

void addCompanions(RunCompanions& run, eng::Engine& engine, const app::Options& options,
                   const std::optional<game::replay::Recording>& replay, std::uint64_t seed) {
    if (replay) { // the recording rides: no pilot, and the player's buttons are not looked at
        auto& player = run.player.emplace(*replay);
        engine.addInputSource(player);
        engine.addSceneLoadedHook([&player](eng::Scene& scene) { player.attach(scene); });
        engine.random().restore(replay->random); // where it stood as the recorded run's scene loaded
        if (!options.headless) game::replay::showControlsInEveryScene(engine, player);
        return;
    }
    run.bestRuns.emplace(engine, NITRO_VERSION, seed, static_cast<std::uint32_t>(options.fps > 0 ? options.fps : 60));
    engine.addInputSource(*run.bestRuns);
    run.pageGhosts.emplace(engine, NITRO_VERSION);
}

} // namespace

int main(int argc, char** argv) {
    eng::shareMallocArenas();
    eng::startupMark("main");
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseCommandLine(args, sceneRange());
    if (const std::optional<int> answered = answerWithoutPlaying(parsed)) return *answered;
    app::Options options = parsed.options;
    if (app::sharesGhost(options)) return app::shareGhost(options, NITRO_VERSION);
    std::optional<game::replay::Recording> replay;
    if (const std::optional<int> refused = prepareRecordings(options, replay)) return *refused;

    std::string saveNotice;
    auto store = replay ? app::replaySave(*replay) : openSave(options, saveNotice);
    if (replay) app::ghostsFromSave(options, *store);
    eng::startupMark("save-open");
    const std::uint64_t seed = seedOf(options);
    std::optional<eng::DeviceServices> services; // declared first so it outlives the engine
    eng::Engine engine(*store, seed);
    engine.debugDraw().setForced(options.debugDraw);
    engine.log().setVerbose(options.verbose);
    game::registerGameScenes(engine);
    if (!saveNotice.empty()) game::showNoticeOnFirstScene(engine, saveNotice);
    eng::startupMark("scenes-registered");
    if (!engine.isRegistered(options.scene)) {
        std::fprintf(stderr, "nitrorider: scene %d is not in this build (try --help)\n", options.scene);
        return 2;
    }
    game::replay::showGhosts(engine, NITRO_VERSION);
    RunCompanions run;
    addCompanions(run, engine, options, replay, seed);
    int status = play(engine, options, seed, services);
    if (run.bestRuns) run.bestRuns->lastLook(engine);
    if (!options.record.empty()) // a replay keeps no runs: nothing to write then
        status = app::writeRecording(options, run.bestRuns ? run.bestRuns->run() : nullptr, status);
    store->flush();
    return status;
}
