#pragma once
// --record and --replay: what the command line asks of a recorded run, checked before the
// save is opened or anything is ridden, so that a refused recording changes nothing.
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "game/replay/Recording.h"

namespace eng {
class SettingsStore;
} // namespace eng

namespace game::replay {
class RunRecorder;
} // namespace game::replay

namespace app {

/// The recording --replay names, read and checked against this build (`version`) and
/// against --scene when given; nothing, with the one line to print, when it is refused.
[[nodiscard]] std::optional<game::replay::Recording> loadReplay(const Options& options, std::string_view version,
                                                                std::string& error);
/// Rides what was recorded: its scene, seed and frame rate, no pilot (the run ends as it
/// ended; --frames may stop it sooner).
void rideRecording(Options& options, const game::replay::Recording& recording);
/// A save in memory holding the values the recorded run started from.
[[nodiscard]] std::unique_ptr<eng::SettingsStore> replaySave(const game::replay::Recording& recording);

/// With --save beside --replay: the save's best runs become the replay's ghosts (the save
/// is only read; a missing one gives none).
void ghostsFromSave(const Options& options, eng::SettingsStore& replayStore);

/// The scene a --record run records; empty error when it can be recorded. A recorded run
/// steps 1/60 s a frame as every run does (1/N s with --fps N).
[[nodiscard]] std::string prepareRecord(Options& options, int& scene);

/// Writes the run --record asked for; the exit status, 1 when it could not be written.
[[nodiscard]] int writeRecording(const Options& options, const game::replay::RunRecorder* run, int status);

} // namespace app
