#include "game/scenes/SceneTable.h"

#include <array>

#include "engine/core/Engine.h"
#include "game/scenes/endless/EndlessScene.h"
#include "game/scenes/menu/MenuScene.h"
#include "game/scenes/workshop/WorkshopScene.h"

namespace game {

namespace {

constexpr std::array kScenes{
    SceneEntry{kMenuScene, "menu", buildMenuScene},
    SceneEntry{kEndlessScene, "endless desert", buildEndlessDesertScene},
    SceneEntry{kEndlessNightScene, "endless night", buildEndlessNightScene},
    SceneEntry{kRoadWorkshopScene, "road workshop", buildWorkshopScene},
};

} // namespace

std::span<const SceneEntry> sceneTable() { return kScenes; }

void registerGameScenes(eng::Engine& engine) {
    for (const SceneEntry& s : kScenes) engine.registerScene(s.index, std::string(s.name), s.build);
}

} // namespace game
