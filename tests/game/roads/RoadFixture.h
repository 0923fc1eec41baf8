#pragma once
// A small road workshop for tests: a camera looking straight down on flat ground tagged
// "GameWorld", the road graph with its node template, the placement tool and the "Road
// Type" panel, and clicks at world points through scripted pointer input.
#include <string>

#include "engine/components/Camera.h"
#include "engine/components/CameraView.h"
#include "engine/core/ScriptedInput.h"
#include "engine/physics/BoxVolume.h"
#include "game/roads/GUITest.h"
#include "game/roads/ItemPlacer.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadNode.h"
#include "tests/support/Headless.h"

namespace roads_test {

inline eng::Prefab nodeTemplate() {
    return eng::makePrefab("RoadNode", [](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& n = s.create("RoadNode");
        n.setTag("RoadNode");
        n.add<game::roads::RoadNode>();
        n.add<eng::BoxVolume>(eng::Vec3(0.5f));
        return n;
    });
}

struct RoadWorld {
    testing_support::Headless h;
    eng::ScriptedInput script;
    game::roads::RoadNetwork* network = nullptr;
    game::roads::ItemPlacer* placer = nullptr;
    eng::Camera* camera = nullptr;

    RoadWorld() {
        h.engine.addInputSource(script);
        h.load([this](eng::Scene& s) {
            s.renderSettings.debugDrawing = true;
            eng::GameObject& cam = s.create("Main Camera");
            cam.transform().setPosition({0, 40, 0});
            cam.transform().setEulerAngles({90, 0, 0});
            camera = &cam.add<eng::Camera>();
            eng::GameObject& ground = s.create("Ground");
            ground.setTag("GameWorld");
            ground.add<eng::BoxVolume>(eng::Vec3(100, 1, 100), eng::Vec3(0, -0.5f, 0));
            eng::GameObject& net = s.create("RoadNetwork");
            network = &net.add<game::roads::RoadNetwork>();
            network->RoadNodeType = nodeTemplate();
            placer = &s.create("ItemPlacer").add<game::roads::ItemPlacer>();
            s.create("GUI").add<game::roads::GUITest>().itemPlacer = placer;
        });
        h.run(2);
    }
    [[nodiscard]] eng::Vec2 pixel(eng::Vec3 world) {
        return eng::Vec2(eng::worldToScreenPoint(*camera, world, h.engine.screen()));
    }
    /// Points at `p` (screen pixels) and presses `button` for one frame, then lets go.
    void clickPixel(eng::Vec2 p, int button = 0) {
        script.next([p, button](eng::Input& in) {
            in.setMousePosition(p);
            in.setMouseButton(button, true);
        });
        h.run(1);
        script.next([button](eng::Input& in) { in.setMouseButton(button, false); });
        h.run(1);
    }
    void click(eng::Vec3 world, int button = 0) { clickPixel(pixel(world), button); }
    [[nodiscard]] game::roads::RoadNode& node(std::size_t i) const {
        return *network->nodes.at(i)->get<game::roads::RoadNode>();
    }
    [[nodiscard]] std::size_t count(const std::string& line) {
        std::size_t n = 0;
        for (const auto& l : h.engine.log().captured()) n += l == line;
        return n;
    }
};

} // namespace roads_test
