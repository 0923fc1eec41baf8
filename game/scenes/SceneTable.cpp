/*
 * Keeps the game's scenes in one compile-time array that lookup, notice text and registration all
 * read. Registration passes on the rows that have a builder; when the engine cannot load an index,
 * its handler comes back here, looks the index up again and words the notice.
 */
#include "game/scenes/SceneTable.h"

#include <array>
#include <cctype>

#include "engine/core/Engine.h"
#include "game/menus/Notice.h"
#include "game/scenes/arena/ArenaScene.h"
#include "game/scenes/endless/EndlessScene.h"
#include "game/scenes/levels/LevelScene.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/scenes/workshop/WorkshopScene.h"

namespace game {

namespace {

constexpr std::array kScenes{
    SceneEntry{kMenuScene, "menu", buildMenuScene},
    SceneEntry{levelScene(1), "level 1", scenes::levels::buildLevel<1>},
    SceneEntry{levelScene(2), "level 2", scenes::levels::buildLevel<2>},
    SceneEntry{levelScene(3), "level 3", scenes::levels::buildLevel<3>},
    SceneEntry{levelScene(4), "level 4", scenes::levels::buildLevel<4>},
    SceneEntry{levelScene(5), "level 5", scenes::levels::buildLevel<5>},
    SceneEntry{levelScene(6), "level 6", scenes::levels::buildLevel<6>},
    SceneEntry{kEndlessScene, "endless desert", buildEndlessDesertScene},
    SceneEntry{kEndlessNightScene, "endless night", buildEndlessNightScene},
    SceneEntry{kArenaScene, "arena", scenes::arena::buildArenaScene},
    SceneEntry{kRoadWorkshopScene, "road workshop", buildWorkshopScene},
};

} // namespace

std::span<const SceneEntry> sceneTable() { return kScenes; }

// Searches by the index field, not by position, so the rows may be reordered freely. The pointer
// leads into a static array and stays valid for the whole run.
const SceneEntry* sceneEntry(int index) {
    for (const SceneEntry& s : kScenes)
        if (s.index == index) return &s;
    return nullptr;
}

std::string missingSceneNotice(int index) {
    const SceneEntry* s = sceneEntry(index);
    if (!s || s->build) return "THAT MODE IS NOT IN THIS BUILD";
    std::string name(s->name);
    // toupper is undefined for negative values, so a plain char goes through unsigned char first.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + " - COMING SOON";
}

void registerGameScenes(eng::Engine& engine) {
    for (const SceneEntry& s : kScenes)
        if (s.build) engine.registerScene(s.index, std::string(s.name), s.build);
    engine.setMissingSceneHandler([&engine](int index) {
        // With no current scene there is nothing to show the notice on, so the request is dropped.
        if (engine.scene()) showNotice(*engine.scene(), missingSceneNotice(index));
    });
}

} // namespace game
