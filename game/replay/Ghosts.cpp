/*
 * On a level's load, looks up the best run, rides it to a path and hands that path to the scene as
 * a ghost. Each check that fails leaves the race without one.
 */
#include "game/replay/Ghosts.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/store/SettingsStore.h"
#include "game/replay/BestRuns.h"
#include "game/replay/RunMode.h"
#include "game/replay/SharedGhosts.h"
#include "game/scenes/levels/LevelGhost.h"
#include "game/state/StoredKeys.h"

namespace game::replay {

namespace {

void addGhost(eng::Scene& scene, std::string_view version) {
    const int index = scene.buildIndex();
    const std::string_view mode = modeOfScene(index);
    if (mode != "level" || scene.engine().store().getInt(keys::kGhostsOff) == 1) return;
    const std::optional<BestRun> best = ghostOf(scene.engine().store(), slotOf(mode, index), version);
    // A slot's row could hold a recording of another scene, whose path would not fit this track.
    if (!best || best->recording.run.scene != index) return;
    const auto t0 = std::chrono::steady_clock::now();
    // The whole run is ridden inside the load hook, so its cost adds to the load time; hence the
    // timing in the log.
    GhostPath path = rideGhost(best->recording);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    scene.engine().log().debug("ghost of " + best->slot + ": " + std::to_string(path.poses.size()) +
                               " frames ridden in " + std::to_string(ms) + " ms");
    if (path.poses.empty()) return;
    scenes::levels::addLevelGhost(scene, std::move(path), best->figure, best->recording.run.bike);
}

} // namespace

void showGhosts(eng::Engine& engine, std::string buildVersion) {
    // The version is moved into the hook, which outlives this call.
    engine.addSceneLoadedHook([version = std::move(buildVersion)](eng::Scene& scene) { addGhost(scene, version); });
}

} // namespace game::replay
