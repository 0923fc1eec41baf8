/*
 * Moves level ghosts between the save and recording files. Export looks only in the player's own
 * slot. Import takes two steps: checkGhostFile reads and rides the file, and the BestRun it
 * returns, already under the friend slot, is what importGhost stores. ghostOf looks in that slot
 * first.
 */
#include "game/replay/SharedGhosts.h"

#include "game/replay/GhostRide.h"
#include "game/replay/RunMode.h"
#include "game/scenes/SceneTable.h"

namespace game::replay {

std::string friendSlot(std::string_view slot) { return "friend" + std::string(slot); }

std::optional<BestRun> ghostOf(const eng::SettingsStore& store, std::string_view slot, std::string_view buildVersion) {
    if (std::optional<BestRun> imported = bestRun(store, friendSlot(slot), buildVersion)) return imported;
    return bestRun(store, slot, buildVersion);
}

std::string exportGhost(const eng::SettingsStore& store, int level, const std::filesystem::path& path,
                        std::string_view buildVersion) {
    // Levels count from 1, so level 1 is kFirstLevelScene itself and level 3 is two scenes further
    // on.
    const std::string slot = slotOf("level", kFirstLevelScene + level - 1);
    const std::optional<BestRun> best = slot.empty() ? std::nullopt : bestRun(store, slot, buildVersion);
    if (!best) return "the save holds no best run of level " + std::to_string(level) + " on this build";
    return writeFile(path, best->recording);
}

GhostCheck checkGhostFile(const std::filesystem::path& path, std::string_view buildVersion) {
    ReadResult read = readFile(path, buildVersion);
    if (!read.recording) return {std::nullopt, read.error};
    Recording& r = *read.recording;
    const std::string slot = slotOf(r.run.mode, r.run.scene);
    // The mode the file states has to match the one its scene belongs to, and the slot has to be a
    // level's.
    if (modeOfScene(r.run.scene) != r.run.mode || slot.rfind("level", 0) != 0)
        return {std::nullopt, path.string() + ": a recording of the " + r.run.mode + " mode, not of a level race"};
    // The finish time comes from riding the controls, not from the file; without one there is
    // nothing to race against.
    const GhostPath ridden = rideGhost(r);
    if (!ridden.finishSeconds)
        return {std::nullopt, path.string() + ": a level race that does not reach the line, so it races no one"};
    return {BestRun{friendSlot(slot), *ridden.finishSeconds, std::move(r)}, {}};
}

bool importGhost(eng::SettingsStore& store, const BestRun& ghost) { return keepRun(store, ghost); }

} // namespace game::replay
