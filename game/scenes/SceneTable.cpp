#include "game/scenes/SceneTable.h"

#include <array>

#include "engine/core/Engine.h"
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

void registerGameScenes(eng::Engine& engine) {
    for (const SceneEntry& s : kScenes) engine.registerScene(s.index, std::string(s.name), s.build);
}

} // namespace game
