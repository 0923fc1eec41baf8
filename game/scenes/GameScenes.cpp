/*
 * Registers the menu at build index 0 and passes the engine to registerEndlessScenes for further
 * scenes.
 */
#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "game/scenes/endless/EndlessScene.h"
#include "game/scenes/menu/MenuScene.h"

namespace game {

void registerGameScenes(eng::Engine& engine) {
    engine.registerScene(0, "menu", buildMenuScene);
    registerEndlessScenes(engine);
}

} // namespace game
