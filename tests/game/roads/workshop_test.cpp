// The road workshop scene as a player meets it: two clicks lay a paved road, the panel and
// the menu button are there, B in the main menu opens it, the autopilot lays roads.
#include <gtest/gtest.h>

#include "engine/components/Button.h"
#include "engine/components/CameraView.h"
#include "engine/components/Renderer.h"
#include "engine/core/ScriptedInput.h"
#include "game/roads/CurveImplementation.h"
#include "game/roads/Line.h"
#include "game/autopilot/RoadAutopilot.h"
#include "game/roads/WorkshopSummary.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadNode.h"
#include "game/roads/RoadPaver.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/workshop/WorkshopScene.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec3;

// Runs the workshop scene in a headless engine and drives it with scripted mouse input. The scenes
// are registered before the load, because loadSceneNow finds a scene by its registered index, and
// the frames run afterwards give the scene's objects time to set themselves up before a test looks
// at them.
struct Workshop {
    testing_support::Headless h;
    eng::ScriptedInput script;
    Workshop() {
        h.engine.addInputSource(script);
        game::registerGameScenes(h.engine);
        h.engine.loadSceneNow(game::kRoadWorkshopScene);
        h.run(2);
    }
    game::roads::RoadNetwork& network() { return *h.scene().find("RoadNetwork")->get<game::roads::RoadNetwork>(); }
    // Projects the ground point to a pixel through the active camera, then presses in one frame
    // and releases in a later one, so that a following click counts as a new press. The pixel is
    // captured by value because the lambdas run during the frames, not here. Button 1 cancels.
    void click(Vec3 world, int button = 0) {
        const eng::Vec2 p(eng::worldToScreenPoint(*eng::activeCamera(h.scene()), world, h.engine.screen()));
        script.next([p, button](eng::Input& in) {
            in.setMousePosition(p);
            in.setMouseButton(button, true);
        });
        h.run(1);
        script.next([button](eng::Input& in) { in.setMouseButton(button, false); });
        h.run(2);
    }
};

TEST(Workshop, TwoClicksLayAPavedRoadBetweenTwoNodes) {
    Workshop w;
    EXPECT_TRUE(w.h.scene().renderSettings.debugDrawing);
    EXPECT_NE(w.h.scene().find("MenuButton"), nullptr);
    EXPECT_EQ(w.h.gui.items().at(0).text, "Road Type");
    // The demo spline and strip are built.
    auto* spline = w.h.scene().find("DemoSpline")->get<game::roads::CurveImplementation>();
    EXPECT_EQ(spline->CurveCoordinates.size(), 40u);
    EXPECT_NE(w.h.scene().find("DemoRoad")->get<eng::MeshHolder>()->mesh, nullptr);

    w.click({-4, 0, -6});
    w.click({6, 0, 0});
    game::roads::RoadNetwork& net = w.network();
    ASSERT_EQ(net.nodes.size(), 2u);
    EXPECT_NEAR(net.nodes[0]->transform().position().x, -4.0f, 0.05f);
    // Accepts heights from -0.01 to 0.11, since the node takes its height from uneven ground and
    // not from the clicked y of 0.
    EXPECT_NEAR(net.nodes[0]->transform().position().y, 0.05f, 0.06f); // on the bumpy ground
    const auto* paver = net.object().get<game::roads::RoadPaver>();
    ASSERT_EQ(paver->roads().size(), 1u);
    const eng::MeshPtr road = paver->asphalt()->get<eng::MeshHolder>()->mesh;
    ASSERT_NE(road, nullptr);
    // One straight road is a single quad, so four corners are the whole mesh; a second road or a
    // curve would add more. The normal's y near 1 shows that it faces up.
    EXPECT_EQ(road->positions.size(), 4u);
    EXPECT_GT(road->normals[0].y, 0.99f);
    // Nodes are drawn posts, joins are asphalt: nothing is debug-drawn for them every frame.
    for (const eng::ObjectRef& n : net.nodes) EXPECT_NE(n->get<eng::Renderer>(), nullptr);
    // This has to be counted while no road is in progress, because the preview between a first and
    // a second click is dotted with solid cubes.
    EXPECT_EQ(w.h.engine.debugDraw().count(eng::DebugShape::Kind::SolidCube), 0u);

    // Joining the same two again is refused and paves nothing new.
    w.click({6, 0, 0});
    // The pair is clicked in the opposite order to the first time, so the refusal has to recognise
    // a join from either end.
    w.click({-4, 0, -6});
    EXPECT_EQ(paver->roads().size(), 1u);
    // A refused join leaves the road in progress, so it is cancelled here. Cancelling destroys
    // buffered nodes, and these two are already committed, so both stay.
    w.click({0, 0, 0}, 1); // cancel
    EXPECT_EQ(net.nodes.size(), 2u);
}

// Uses its own engine instead of the fixture, since it has to start in the menu, scene 0. The
// buttons are pressed through click(), which keeps the test independent of their place on the
// screen, and each is looked up again after a load because the new scene has its own objects.
TEST(Workshop, BOrRoadsInTheMenuOpensItAndMenuGoesBack) {
    testing_support::Headless h;
    eng::ScriptedInput script;
    h.engine.addInputSource(script);
    game::registerGameScenes(h.engine);
    h.engine.loadSceneNow(0);
    h.run(2);
    script.next([](eng::Input& in) { in.setKey(eng::Key::B, true); });
    h.run(2);
    ASSERT_EQ(h.scene().buildIndex(), game::kRoadWorkshopScene);
    h.run(1);
    h.scene().find("MenuButton")->get<eng::Button>()->click();
    h.run(1);
    EXPECT_EQ(h.scene().buildIndex(), 0);
    // ROADS, for a finger or a mouse, opens it too.
    h.run(1);
    h.scene().find("WorkshopButton")->get<eng::Button>()->click();
    h.run(1);
    EXPECT_EQ(h.scene().buildIndex(), game::kRoadWorkshopScene);
}

TEST(Workshop, AutopilotLaysTheSameRoadsForTheSameSeed) {
    // Builds a fresh store, engine, GUI and pilot for each call, so nothing carries over between
    // runs and the seed given to the engine is the one input that can differ. It plays 900 frames
    // of 1/60 s, which is 15 seconds, and returns three counts, not positions.
    auto lay = [](std::uint64_t seed) {
        eng::MemoryStore store;
        eng::Engine engine(store, seed);
        engine.log().setSink({});
        eng::RecordingGui gui;
        engine.setGui(&gui);
        game::autopilot::RoadAutopilot pilot;
        engine.addInputSource(pilot);
        game::registerGameScenes(engine);
        engine.loadSceneNow(game::kRoadWorkshopScene);
        for (int i = 0; i < 900; ++i) engine.frame(1.0f / 60.0f);
        const auto s = game::roads::summariseWorkshop(*engine.scene());
        return std::vector<int>{s.nodes, s.roads, s.buffered};
    };
    const auto first = lay(3);
    // The lower bounds keep the comparison below from passing on two runs that laid nothing.
    EXPECT_GE(first[0], 10);
    EXPECT_GE(first[1], 5);
    EXPECT_EQ(lay(3), first);
}

} // namespace
