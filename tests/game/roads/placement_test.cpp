// The placement tool: clicks on the ground and on nodes, cancelling, the panel.
#include <gtest/gtest.h>

#include "engine/core/DebugDraw.h"
#include "tests/game/roads/RoadFixture.h"

namespace {

using eng::Vec3;
using roads_test::RoadWorld;

// The first click only buffers: nodeBuffer goes from 0 to 1 while nodes stays empty. The second
// click commits both ends at once, so nodes goes from 0 to 2 and the buffer is empty again.
TEST(ItemPlacer, TwoGroundClicksCommitTwoJoinedNodes) {
    RoadWorld w;
    ASSERT_TRUE(w.placer->mouseCube);
    EXPECT_EQ(w.placer->mouseCube->transform().localScale(), Vec3(0.5f));
    w.click({-6, 0, 2});
    EXPECT_FALSE(w.placer->startNewObject);
    EXPECT_EQ(w.network->nodeBuffer.size(), 1u);
    EXPECT_TRUE(w.network->nodes.empty());
    w.click({8, 0, -3});
    ASSERT_EQ(w.network->nodes.size(), 2u);
    EXPECT_TRUE(w.network->nodeBuffer.empty());
    EXPECT_TRUE(w.placer->startNewObject);
    EXPECT_LT(glm::length(w.network->nodes[0]->transform().position() - Vec3(-6, 0, 2)), 1e-3f);
    EXPECT_LT(glm::length(w.network->nodes[1]->transform().position() - Vec3(8, 0, -3)), 1e-3f);
    EXPECT_EQ(w.node(0).Connections.at(0).get(), w.network->nodes[1].get());
    EXPECT_EQ(w.node(1).Connections.at(0).get(), w.network->nodes[0].get());
    // Despite its wording, this message goes with a join that succeeds. Where a join is refused,
    // as in JoiningTheSamePairTwiceKeepsTheRoadInProgress, its count stays 0.
    EXPECT_EQ(w.count("Duplicate node blocked"), 1u);
}

TEST(ItemPlacer, SecondaryClickCancelsAndDestroysTheBufferedNode) {
    RoadWorld w;
    w.click({3, 0, 3});
    // The reference is taken before the cancel, since the buffer is empty afterwards. It reads
    // false once its object is destroyed, which a raw pointer could not show.
    eng::ObjectRef buffered = w.network->nodeBuffer.at(0);
    w.click({0, 0, 0}, 1);
    EXPECT_FALSE(buffered);
    EXPECT_TRUE(w.network->nodeBuffer.empty());
    EXPECT_TRUE(w.network->nodes.empty());
    EXPECT_TRUE(w.placer->startNewObject);
    EXPECT_FALSE(w.placer->previousPoint);
    EXPECT_EQ(w.count("Input cancelled"), 1u);
}

TEST(ItemPlacer, StartingAndEndingOnExistingNodesCreatesNone) {
    RoadWorld w;
    eng::GameObject* a = w.network->CreateNode({-5, 0, 0});
    eng::GameObject* b = w.network->CreateNode({5, 0, 0});
    // One frame runs before the baseline count, so whatever the two nodes do on their first frame
    // is already in it and the later comparison speaks only of the clicks.
    w.h.run(1);
    const std::size_t objects = w.h.scene().objectCount();
    // This point is about 0.36 units from a (0.3 in x, 0.2 in z), yet the road starts at a itself
    // and no node is buffered.
    w.click({-5.3f, 0, 0.2f}); // near enough to snap
    EXPECT_EQ(w.placer->previousPoint.get(), a);
    w.click({5, 0, 0});
    EXPECT_EQ(w.h.scene().objectCount(), objects);
    EXPECT_EQ(w.network->nodes.size(), 2u);
    EXPECT_EQ(a->get<game::roads::RoadNode>()->Connections.at(0).get(), b);
    // A road from a new ground node to an existing one commits the one buffered node.
    w.click({0, 0, 8});
    w.click({5, 0, 0});
    EXPECT_EQ(w.network->nodes.size(), 3u);
    // b now lists a from the first road and the new node from the second.
    EXPECT_EQ(b->get<game::roads::RoadNode>()->Connections.size(), 2u);
}

TEST(ItemPlacer, JoiningTheSamePairTwiceKeepsTheRoadInProgress) {
    RoadWorld w;
    eng::GameObject* a = w.network->CreateNode({-5, 0, 0});
    eng::GameObject* b = w.network->CreateNode({5, 0, 0});
    a->get<game::roads::RoadNode>()->AddConnection(*b, false);
    w.h.run(1);
    w.click({5, 0, 0});
    w.click({-5, 0, 0}); // b already leads to a: the error is caught, the step ends
    EXPECT_FALSE(w.placer->startNewObject);
    EXPECT_EQ(w.placer->previousPoint.get(), b);
    EXPECT_EQ(w.placer->currentPoint.get(), a);
    EXPECT_EQ(w.count("Duplicate node blocked"), 0u);
    // The preview turns red over the node it cannot join, yellow over the ground, and
    // floats above the asphalt.
    w.script.next([&w](eng::Input& in) { in.setMousePosition(w.pixel({-5, 0, 0})); });
    w.h.run(1);
    ASSERT_EQ(w.h.engine.debugDraw().shapes().at(0).kind, eng::DebugShape::Kind::Line);
    EXPECT_EQ(w.h.engine.debugDraw().shapes()[0].color, game::roads::kRefusedColor);
    w.script.next([&w](eng::Input& in) { in.setMousePosition(w.pixel({0, 0, 10})); });
    w.h.run(1);
    const eng::DebugShape& line = w.h.engine.debugDraw().shapes().at(0);
    EXPECT_EQ(line.color, game::roads::kPreviewColor);
    EXPECT_GT(line.a.y, 0.3f);
    EXPECT_GT(w.h.engine.debugDraw().count(eng::DebugShape::Kind::SolidCube), 10u); // dotted
}

TEST(ItemPlacer, ClicksOnThePanelOrOnNothingPlaceNothing) {
    RoadWorld w;
    const std::size_t objects = w.h.scene().objectCount();
    const eng::Screen screen = w.h.engine.screen();
    const auto panel = game::roads::GUITest::layoutFor(screen.width, screen.height);
    for (const eng::GuiRect& r : {panel.panel, panel.straight, panel.curve}) // on the panel
        w.clickPixel({r.x + 3.0f, r.y + r.height - 3.0f});
    w.camera->transform().setEulerAngles({-90, 0, 0}); // looking at the sky
    w.h.run(1);
    w.click({0, 80, 0});
    EXPECT_EQ(w.h.scene().objectCount(), objects);
    EXPECT_TRUE(w.network->nodeBuffer.empty());
    EXPECT_TRUE(w.placer->startNewObject);
}

TEST(ItemPlacer, ModeButtonsCountAndLog) {
    RoadWorld w;
    for (const char* b : {"Straight", "Straight", "Curve"}) {
        w.h.gui.clickNext(b);
        w.h.run(1);
    }
    EXPECT_EQ(w.placer->PlacementMode, 3);
    const auto& lines = w.h.engine.log().captured();
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Straight!", "Straight!", "Curved!"}));
    EXPECT_EQ(w.placer->Kind, game::roads::RoadKind::Curve);
    w.h.run(1); // the frame is drawn round the new mode from the next pass
    // The panel, a frame round the button of the mode in use, the two buttons.
    const auto& items = w.h.gui.items();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].text, "Road Type");
    EXPECT_FALSE(items[0].isButton);
    const eng::GuiRect curve = items[4].rect, ring = items[1].rect;
    EXPECT_EQ(items[4].text, "Curve");
    EXPECT_TRUE(ring.contains({curve.x - 1.0f, curve.y - 1.0f}) && !items[1].isButton);
    EXPECT_TRUE(items[0].rect.contains({curve.x + curve.width - 1.0f, curve.y + curve.height - 1.0f}));
    w.h.gui.clickNext("Straight");
    w.h.run(2);
    EXPECT_EQ(w.placer->Kind, game::roads::RoadKind::Straight);
    EXPECT_TRUE(w.h.gui.items()[1].rect.contains({items[3].rect.x - 1.0f, items[3].rect.y - 1.0f}));
}

TEST(GUITest, TheModeButtonsAreThumbSizedOnAPhone) {
    // 844 x 390 and 390 x 844 CSS pixels at device scale 3: every button at least 48 x 48.
    for (const auto [w, h] : {std::pair{2532, 1170}, std::pair{1170, 2532}}) {
        const auto l = game::roads::GUITest::layoutFor(w, h);
        for (const eng::GuiRect& r : {l.straight, l.curve}) {
            EXPECT_GE(r.width / 3.0f, 48.0f) << w << "x" << h;
            EXPECT_GE(r.height / 3.0f, 48.0f) << w << "x" << h;
        }
    }
}

} // namespace
