#include "game/scenes/workshop/WorkshopKey.h"

#include "engine/core/Engine.h"
#include "game/interface/Widgets.h"
#include "game/scenes/SceneTable.h"

namespace game {

void WorkshopKey::update() {
    if (input().keyDown(eng::Key::B)) engine().loadScene(kRoadWorkshopScene);
}

void addWorkshopButton(eng::Scene& scene, eng::GameObject& canvas) {
    using namespace game::interface;
    // Top right under the lives row (which ends 120 from the top), clear of the bike on its
    // stage on every screen width.
    eng::Engine* engine = &scene.engine();
    button(scene, canvas, "WorkshopButton", at({1.0f, 0.0f}, {-12.0f, 130.0f}, {150.0f, 58.0f}, 20), "ROADS",
           colors::kAction)
        .bindClick([engine] { engine->loadScene(kRoadWorkshopScene); });
}

} // namespace game
