/*
 * Prepares a replay from a recording file and writes out the recording of a ridden run. For a
 * replay the order matters: loadReplay compares the recording with the --scene given, and
 * rideRecording then overwrites scene, seed and frame rate in the same Options. replaySave makes
 * the store the run starts from, and ghostsFromSave may add best runs to it. For recording,
 * prepareRecord settles the scene and writeRecording turns the result into the exit status.
 */
#include "app/RunRecording.h"

#include <cstdio>

#include "app/HeadlessLoop.h"
#include "engine/core/OneLine.h"
#include "engine/platform/FrameClock.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/replay/BestRuns.h"
#include "game/replay/RunMode.h"
#include "game/replay/RunRecorder.h"

namespace app {

std::optional<game::replay::Recording> loadReplay(const Options& options, std::string_view version,
                                                  std::string& error) {
    game::replay::ReadResult read = game::replay::readFile(options.replay, version);
    if (!read.recording) {
        error = read.error;
        return std::nullopt;
    }
    const game::replay::Recording& r = *read.recording;
    const std::string_view mode = game::replay::modeOfScene(r.run.scene);
    // The recording names both a mode and a scene, and the two must agree in this build; an empty
    // mode means the scene has none to replay.
    if (mode.empty() || mode != r.run.mode) {
        error = options.replay + ": a recording of mode \"" + r.run.mode + "\" in scene " +
                std::to_string(r.run.scene) + ", which this build does not ride";
        return std::nullopt;
    }
    // Modes are compared, not scene numbers, so another scene of the same mode passes here and
    // rideRecording then puts the recorded scene in its place.
    if (options.sceneGiven && game::replay::modeOfScene(options.scene) != mode) {
        error = options.replay + ": a recording of the " + r.run.mode + " mode, not of scene " +
                std::to_string(options.scene);
        return std::nullopt;
    }
    return std::move(read.recording);
}

void rideRecording(Options& options, const game::replay::Recording& recording) {
    options.scene = recording.run.scene;
    options.sceneGiven = true;
    options.seed = recording.run.seed;
    options.seedGiven = true;
    // Steps of 1/60 s are what real time is counted out in: a window replays those in real time.
    options.fps = recording.fps == eng::FrameClock::kRealTimeFps ? 0 : static_cast<int>(recording.fps);
    options.autopilot = false;
}

std::unique_ptr<eng::SettingsStore> replaySave(const game::replay::Recording& recording) {
    auto store = std::make_unique<eng::MemoryStore>();
    game::replay::restoreStartValues(*store, recording.values);
    return store;
}

void ghostsFromSave(const Options& options, eng::SettingsStore& replayStore) {
    std::error_code ec;
    // Without --save the default save is not looked up; a save that is missing or will not open
    // just leaves the replay without its ghosts.
    if (options.save.empty() || !std::filesystem::is_regular_file(options.save, ec)) return;
    const eng::SqliteStore::OpenResult opened = eng::SqliteStore::open(options.save);
    if (!opened.store) return;
    replayStore.setRows(game::replay::kBestRunsTable, opened.store->getRows(game::replay::kBestRunsTable));
}

std::string prepareRecord(Options& options, int& scene) {
    // A headless run without --scene does not start at options.scene, so its scene comes from
    // headlessScene.
    scene = options.headless ? headlessScene(options) : options.scene;
    if (game::replay::modeOfScene(scene).empty())
        return "--record needs a run to record: a level race (--scene 1..6), the endless run (7, 8) or the arena (9)";
    return {};
}

int writeRecording(const Options& options, const game::replay::RunRecorder* run, int status) {
    if (!run) {
        std::fprintf(stderr, "nitrorider: no run was ridden, so none was recorded to %s\n",
                     eng::oneLine(options.record).c_str());
        // A status that is already nonzero is kept; only 0 becomes 1.
        return status ? status : 1;
    }
    if (const std::string error = game::replay::writeFile(options.record, run->recording()); !error.empty()) {
        std::fprintf(stderr, "nitrorider: %s\n", eng::oneLine(error).c_str());
        return status ? status : 1;
    }
    return status;
}

} // namespace app
