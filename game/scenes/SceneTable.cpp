/*
 * Gathers the scenes listed by the modes into one table sorted by index, which both the lookup and
 * the registration with the engine read, so the two agree on which indices exist.
 */
#include "game/scenes/SceneTable.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "game/menus/AccessibilitySettings.h"
#include "game/interface/Notice.h"
#include "game/scenes/ModeTable.h"

namespace game {

namespace {

/// The scenes of every mode's row, by rising index.
std::vector<SceneEntry> gatherScenes() {
    std::vector<SceneEntry> all;
    for (const Mode& m : modeTable()) all.insert(all.end(), m.scenes.begin(), m.scenes.end());
    std::sort(all.begin(), all.end(), [](const SceneEntry& a, const SceneEntry& b) { return a.index < b.index; });
    return all;
}

} // namespace

std::span<const SceneEntry> sceneTable() {
    // Built on the first call and never changed afterwards, so the span and the row pointers from
    // sceneEntry stay valid until the program shuts down.
    static const std::vector<SceneEntry> scenes = gatherScenes();
    return scenes;
}

const SceneEntry* sceneEntry(int index) {
    for (const SceneEntry& s : sceneTable())
        if (s.index == index) return &s;
    return nullptr;
}

void registerGameScenes(eng::Engine& engine) {
    for (const SceneEntry& s : sceneTable()) engine.registerScene(s.index, std::string(s.name), s.build);
    engine.addSceneLoadedHook([&engine](eng::Scene&) { applyAccessibility(engine); }); // the save's settings
    // With no current scene there is nothing to show the notice in, so nothing is shown.
    engine.setMissingSceneHandler([&engine](int) {
        if (engine.scene()) showNotice(*engine.scene(), std::string(kMissingSceneNotice));
    });
}

} // namespace game
