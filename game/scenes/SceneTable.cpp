#include "game/scenes/SceneTable.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Engine.h"
#include "game/menus/Notice.h"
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
    static const std::vector<SceneEntry> scenes = gatherScenes();
    return scenes;
}

const SceneEntry* sceneEntry(int index) {
    for (const SceneEntry& s : sceneTable())
        if (s.index == index) return &s;
    return nullptr;
}

std::string missingSceneNotice(int index) {
    const SceneEntry* s = sceneEntry(index);
    if (!s || s->build) return "THAT MODE IS NOT IN THIS BUILD";
    std::string name(s->name);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + " - COMING SOON";
}

void registerGameScenes(eng::Engine& engine) {
    for (const SceneEntry& s : sceneTable())
        if (s.build) engine.registerScene(s.index, std::string(s.name), s.build);
    engine.setMissingSceneHandler([&engine](int index) {
        if (engine.scene()) showNotice(*engine.scene(), missingSceneNotice(index));
    });
}

} // namespace game
