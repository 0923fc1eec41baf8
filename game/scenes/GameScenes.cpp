#include "game/scenes/GameScenes.h"

#include "engine/core/Engine.h"

namespace game {

void registerGameScenes(eng::Engine& engine) {
    // The main menu's build slot. Until the menu is built it is an empty scene.
    engine.registerScene(0, "menu", [](eng::Scene&) {});
}

} // namespace game
