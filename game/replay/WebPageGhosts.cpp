#include <emscripten/emscripten.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/OneLine.h"
#include "engine/store/SettingsStore.h"
#include "game/replay/PageGhosts.h"
#include "game/replay/SharedGhosts.h"
#include "game/scenes/SceneTable.h"

namespace game::replay {

namespace {

/// The running game the page's calls reach; none before it starts and after it ends.
eng::Engine* pageEngine = nullptr;
std::string pageVersion;
std::string answer; // what the last call returned, kept until the next

/// `error` said to the player: one line, without the name of the page's own file.
std::string refusal(std::string error, const std::string& path) {
    if (error.rfind(path + ": ", 0) == 0) error.erase(0, path.size() + 2);
    return eng::oneLine("FRIEND'S RUN NOT TAKEN: " + error);
}

} // namespace

PageGhosts::PageGhosts(eng::Engine& engine, std::string buildVersion) {
    pageEngine = &engine;
    pageVersion = std::move(buildVersion);
}

PageGhosts::~PageGhosts() { pageEngine = nullptr; }

} // namespace game::replay

using game::replay::answer;
using game::replay::pageEngine;

/// Called by the page to download the best run of `level` (1..6): writes it to a file of
/// the page's memory file system and returns its path, or "" (the reason in the log) when
/// there is none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* nitroExportGhost(int level) {
    answer.clear();
    if (!pageEngine) return answer.c_str();
    if (level < 1 || level > game::kLevelCount) {
        std::fprintf(stderr, "nitrorider: there is no level %d\n", level);
        return answer.c_str();
    }
    const std::string path = "/tmp/nitrorider-level-" + std::to_string(level) + ".nrrec";
    const std::string error = game::replay::exportGhost(pageEngine->store(), level, path, game::replay::pageVersion);
    if (error.empty()) answer = path;
    else std::fprintf(stderr, "nitrorider: %s\n", eng::oneLine(error).c_str());
    return answer.c_str();
}

/// Called by the page with the file it wrote at `path` from a friend's recording: rides it
/// once as --import-ghost does and keeps it as its level's ghost in the live save. Returns
/// the line the player is shown, taken or refused. The file is removed either way.
extern "C" EMSCRIPTEN_KEEPALIVE const char* nitroImportGhost(const char* path) {
    const std::string file = path ? path : "";
    if (!pageEngine) {
        answer = "FRIEND'S RUN NOT TAKEN: THE GAME IS NOT RUNNING";
    } else {
        const game::replay::GhostCheck check = game::replay::checkGhostFile(file, game::replay::pageVersion);
        if (!check.ghost) {
            answer = game::replay::refusal(check.error, file);
        } else if (!game::replay::importGhost(pageEngine->store(), *check.ghost)) {
            answer = "FRIEND'S RUN NOT TAKEN: THE SAVE WOULD NOT TAKE IT";
        } else {
            pageEngine->store().flush();
            answer =
                "GHOST OF LEVEL " + std::to_string(game::levelOfScene(check.ghost->recording.run.scene)) + " READY";
        }
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return answer.c_str();
}
