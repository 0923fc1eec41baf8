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
    // A two-way join puts each node in the other's list, so a road from b to a is a duplicate
    // although this call started at a.
    a->get<game::roads::RoadNode>()->AddConnection(*b, false);
    w.h.run(1);
    w.click({5, 0, 0});
    w.click({-5, 0, 0}); // b already leads to a: the error is caught, the step ends
    // The refused join leaves startNewObject false and both points set, so the road still waits
    // for another end.
    EXPECT_FALSE(w.placer->startNewObject);
    EXPECT_EQ(w.placer->previousPoint.get(), b);
    EXPECT_EQ(w.placer->currentPoint.get(), a);
    EXPECT_EQ(w.count("Duplicate node blocked"), 0u);
    // The preview line turns red over the node it cannot join, gray over the ground.
    w.script.next([&w](eng::Input& in) { in.setMousePosition(w.pixel({-5, 0, 0})); });
    w.h.run(1);
    // The preview line is read at index 0, so it has to be the first shape drawn in the frame.
    ASSERT_EQ(w.h.engine.debugDraw().shapes().at(0).kind, eng::DebugShape::Kind::Line);
    EXPECT_EQ(w.h.engine.debugDraw().shapes()[0].color, eng::debug_colors::kRed);
    w.script.next([&w](eng::Input& in) { in.setMousePosition(w.pixel({0, 0, 10})); });
    w.h.run(1);
    EXPECT_EQ(w.h.engine.debugDraw().shapes().at(0).color, eng::debug_colors::kGray);
}

TEST(ItemPlacer, ClicksOnThePanelOrOnNothingPlaceNothing) {
    RoadWorld w;
    const std::size_t objects = w.h.scene().objectCount();
    for (eng::Vec2 p : {eng::Vec2(50, 50), eng::Vec2(60, 45), eng::Vec2(15, 100)}) w.clickPixel(p); // on the panel
    // Pitched straight up, the camera sends the click's ray away from the ground, so there is no
    // hit to place a node on.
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
    // Three presses end at 3: the repeated Straight counts again, so this is no code for the mode
    // chosen last.
    EXPECT_EQ(w.placer->PlacementMode, 3);
    const auto& lines = w.h.engine.log().captured();
    // Comparing just the last three lines keeps the test independent of what was logged while the
    // world was set up.
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"Straight!", "Straight!", "Curved!"}));
    const auto& items = w.h.gui.items();
    // Several frames have drawn the panel by now, yet there are three items, so the list holds a
    // single frame's worth.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, "Road Type");
    EXPECT_FALSE(items[0].isButton);
    EXPECT_EQ(items[2].rect.y, 70.0f);
}

} // namespace
