/*
 * Loads the road workshop scene on an update where B is reported down.
 */
#include "game/scenes/workshop/WorkshopKey.h"

#include "engine/core/Engine.h"
#include "game/scenes/SceneTable.h"

namespace game {

void WorkshopKey::update() {
    if (input().keyDown(eng::Key::B)) engine().loadScene(kRoadWorkshopScene);
}

} // namespace game
