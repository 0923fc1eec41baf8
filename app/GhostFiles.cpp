/*
 * Copies one ghost between the save and a file and hands back an exit status. shareGhost picks the
 * direction; both ways go through openSave, which has already printed the reason when it returns
 * null, so the callers just return 1. Errors go to standard error through say, which returns the
 * status it is given so that a failure fits in one return.
 */
#include "app/GhostFiles.h"

#include <cstdio>

#include "engine/core/OneLine.h"
#include "engine/store/SavePath.h"
#include "engine/store/SqliteStore.h"
#include "game/replay/SharedGhosts.h"
#include "game/scenes/SceneTable.h"

namespace app {

namespace {

std::filesystem::path savePath(const Options& options) {
    return options.save.empty() ? eng::defaultSavePath("nitrorider") : std::filesystem::path(options.save);
}

int say(int status, const std::string& line) {
    std::fprintf(stderr, "nitrorider: %s\n", eng::oneLine(line).c_str());
    return status;
}

/// The save, or none with the reason said.
std::unique_ptr<eng::SqliteStore> openSave(const Options& options) {
    const std::filesystem::path path = savePath(options);
    // say runs for its message only; the comma drops its status and a null store is returned.
    if (path.empty()) return say(1, "no save location (set HOME or use --save PATH)"), nullptr;
    eng::SqliteStore::OpenResult opened = eng::SqliteStore::open(path);
    if (!opened.store)
        say(1, "cannot use save " + path.string() + ": " +
                   (opened.inUse ? std::string("it is open in another running game") : opened.error));
    return std::move(opened.store);
}

int exportGhost(const Options& options, std::string_view version) {
    std::error_code ec;
    // Only a path given with --save is tested here. The error_code form does not throw, so a path
    // that cannot be examined is also reported as no save.
    if (!options.save.empty() && !std::filesystem::is_regular_file(options.save, ec))
        return say(1, "no save at " + options.save);
    const auto store = openSave(options);
    if (!store) return 1;
    const std::string error = game::replay::exportGhost(*store, options.exportGhostLevel, options.exportGhost, version);
    return error.empty() ? 0 : say(1, error);
}

int importGhost(const Options& options, std::string_view version) {
    const game::replay::GhostCheck check = game::replay::checkGhostFile(options.importGhost, version);
    if (!check.ghost) return say(2, check.error);
    const auto store = openSave(options);
    if (!store) return 1;
    if (!game::replay::importGhost(*store, *check.ghost)) return say(1, "the save would not take the ghost");
    store->flush();
    // The first level scene counts as level 1.
    std::printf("the ghost of level %d is now a run of %.2f s\n",
                check.ghost->recording.run.scene - game::kFirstLevelScene + 1, check.ghost->figure);
    return 0;
}

} // namespace

bool sharesGhost(const Options& options) { return !options.exportGhost.empty() || !options.importGhost.empty(); }

// Call it only when sharesGhost is true, since with neither option set it goes on to exportGhost.
int shareGhost(const Options& options, std::string_view version) {
    if (!options.exportGhost.empty() && !options.importGhost.empty())
        return say(2, "--export-ghost and --import-ghost are one at a time (try --help)");
    return options.importGhost.empty() ? exportGhost(options, version) : importGhost(options, version);
}

} // namespace app
