// Roads as the workshop lays them: a Curve road's strip follows its curve and a Straight
// road is the strip a Line of one section lays; roads are kept in the save and laid again
// on the next visit (bad rows skipped); UNDO takes back the last road, CLEAR every road
// after a question; a second finger cancels a road in progress.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/components/Button.h"
#include "engine/components/Renderer.h"
#include "game/roads/CatmullRom.h"
#include "game/roads/Line.h"
#include "game/roads/RoadKeeper.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadNode.h"
#include "game/roads/RoadPaver.h"
#include "game/roads/RoadShape.h"
#include "game/scenes/SceneTable.h"
#include "tests/game/roads/RoadFixture.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec3;
using game::roads::LaidRoad;
using game::roads::RoadKind;
using game::roads::RoadNetwork;
using game::roads::RoadPaver;

/// The workshop scene itself, with its road graph and paver at hand.
struct Workshop {
    testing_support::Headless h;
    RoadNetwork* network = nullptr;
    RoadPaver* paver = nullptr;
    Workshop() {
        game::registerGameScenes(h.engine);
        open();
    }
    void open() {
        h.engine.loadSceneNow(game::kRoadWorkshopScene);
        h.run(2);
        eng::GameObject* o = h.scene().find("RoadNetwork");
        network = o->get<RoadNetwork>();
        paver = o->get<RoadPaver>();
    }
    eng::GameObject* node(Vec3 at) { return network->CreateNode(at); }
    /// Lays a road through `nodes` as the placement tool does: joined, then announced.
    void lay(RoadKind kind, std::vector<eng::GameObject*> nodes) {
        game::roads::RoadModificationArgs e{nodes.front(), nodes.back(), {}, kind};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            e.through.emplace_back(nodes[i]);
            if (i > 0) nodes[i]->get<game::roads::RoadNode>()->AddConnection(*nodes[i - 1], false);
        }
        network->RaiseRoadModification(nullptr, e);
        h.run(1);
    }
    [[nodiscard]] std::vector<std::string> kept() const { return h.store.getRows(game::roads::kRoadNetworkTable); }
};

/// The centre of the strip at section i: halfway between its two edge vertices.
Vec3 stripCentre(const eng::Mesh& m, std::size_t i) { return 0.5f * (m.positions[2 * i] + m.positions[2 * i + 1]); }

TEST(LaidRoads, ACurveRoadsStripFollowsTheCatmullRomCurveThroughItsNodes) {
    Workshop w;
    const std::vector<Vec3> p{{-10, 0, 0}, {0, 0, 8}, {10, 0, 0}};
    w.lay(RoadKind::Curve, {w.node(p[0]), w.node(p[1]), w.node(p[2])});
    ASSERT_EQ(w.paver->roads().size(), 1u);
    const eng::Mesh& m = *w.paver->roads()[0].strip;
    const auto sections = m.positions.size() / 2;
    ASSERT_EQ(sections, 2u * game::roads::kCurveSamples);
    // The curve itself, evaluated here: an open Catmull-Rom spline through the three nodes
    // (end tangents the chord, the inner one half the span), at the paver's lift.
    const Vec3 lift(0, w.paver->Lift, 0);
    const Vec3 m0 = p[1] - p[0], m1 = 0.5f * (p[2] - p[0]), m2 = p[2] - p[1];
    auto curve = [&](float u) { // u in [0, 2]
        if (u < 1.0f) return game::roads::CatmullRom::Interpolate(p[0], p[1], m0, m1, u) + lift;
        return game::roads::CatmullRom::Interpolate(p[1], p[2], m1, m2, u - 1.0f) + lift;
    };
    const float R = static_cast<float>(game::roads::kCurveSamples);
    float worst = 0.0f;
    for (std::size_t i = 0; i < sections; ++i) {
        const float u = i < static_cast<std::size_t>(R)
                            ? static_cast<float>(i) / R
                            : 1.0f + static_cast<float>(i - static_cast<std::size_t>(R)) / (R - 1.0f);
        worst = std::max(worst, glm::length(stripCentre(m, i) - curve(u)));
        EXPECT_NEAR(glm::length(m.positions[2 * i] - m.positions[2 * i + 1]), w.paver->RoadWidth, 1e-3f);
    }
    EXPECT_LT(worst, 0.1f);
    // Between its sections too the strip stays within 0.1 m of the curve.
    for (float u = 0.0f; u <= 2.0f; u += 0.01f) {
        float nearest = 1e9f;
        for (std::size_t i = 1; i < sections; ++i) {
            const Vec3 a = stripCentre(m, i - 1), b = stripCentre(m, i), q = curve(u);
            const float t = std::clamp(glm::dot(q - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::length(q - (a + t * (b - a))));
        }
        EXPECT_LT(nearest, 0.1f) << "u=" << u;
    }
    EXPECT_NEAR(w.paver->roads()[0].length, game::roads::lineLength(w.paver->roads()[0].centre), 1e-4f);
}

TEST(LaidRoads, ACurveRunsOnFromTheRoadsItStartsAndEndsOn) {
    Workshop w;
    eng::GameObject* a = w.node({0, 0, 0});
    eng::GameObject* b = w.node({10, 0, 0});
    eng::GameObject* c = w.node({20, 0, 20});
    eng::GameObject* d = w.node({20, 0, 30});
    w.lay(RoadKind::Straight, {a, b}); // east
    w.lay(RoadKind::Straight, {c, d}); // north, from c
    w.lay(RoadKind::Curve, {b, w.node({18, 0, 6}), c});
    const auto& curve = w.paver->roads()[2].centre;
    const auto heading = [](Vec3 from, Vec3 to) { return glm::normalize(Vec3(to.x - from.x, 0.0f, to.z - from.z)); };
    EXPECT_GT(glm::dot(heading(curve[0], curve[1]), Vec3(1, 0, 0)),
              0.995f); // leaves b going east (a chord off the bend: 37 degrees)
    EXPECT_GT(glm::dot(heading(curve[curve.size() - 2], curve.back()), Vec3(0, 0, 1)), 0.995f); // reaches c going north
    EXPECT_LT(glm::length(curve.back() - (c->transform().position() + Vec3(0, curve.back().y, 0))), 1e-4f);
}

TEST(LaidRoads, AStraightRoadIsTheStripALineOfOneSectionLays) {
    Workshop w;
    const Vec3 a(-6, 0.05f, -3), b(7, 0.08f, 4);
    w.lay(RoadKind::Straight, {w.node(a), w.node(b)});
    const eng::Mesh& laid = *w.paver->roads().at(0).strip;
    // The same road laid the way the paver laid it before curves: a Line through the start,
    // the midpoint and the end.
    testing_support::Headless h;
    game::roads::Line* line = nullptr;
    h.load([&](eng::Scene& s) {
        eng::GameObject& o = s.create("Road");
        o.add<eng::MeshHolder>();
        o.add<eng::Renderer>();
        line = &o.add<game::roads::Line>();
        const Vec3 lift(0, w.paver->Lift, 0);
        for (const Vec3& at : {a + lift, 0.5f * (a + b) + lift, b + lift}) {
            eng::GameObject& marker = s.create("Marker");
            marker.transform().setPosition(at);
            line->InputNodes.emplace_back(&marker);
        }
        line->LineResolution = 1;
        line->CurveWidth = w.paver->RoadWidth;
    });
    h.run(1);
    const eng::Mesh& before = *line->object().get<eng::MeshHolder>()->mesh;
    EXPECT_EQ(laid.positions, before.positions);
    EXPECT_EQ(laid.indices, before.indices);
    EXPECT_EQ(laid.uvs, before.uvs);
}

TEST(LaidRoads, WhereRoadsMeetTheJunctionIsPavedAboveTheStrips) {
    Workshop w;
    eng::GameObject* a = w.node({0, 0, 0});
    eng::GameObject* b = w.node({8, 0, 0});
    w.lay(RoadKind::Straight, {a, b});
    EXPECT_TRUE(w.paver->junctions().empty()); // one road: its ends are not junctions
    w.lay(RoadKind::Curve, {b, w.node({12, 0, 6}), w.node({8, 0, 12})});
    ASSERT_EQ(w.paver->junctions().size(), 1u);
    EXPECT_EQ(w.paver->junctions()[0].get(), b);
    // One patch, drawn with every other in one mesh, clear above both strips.
    const eng::Mesh& patches = *w.paver->patches()->get<eng::MeshHolder>()->mesh;
    ASSERT_FALSE(patches.positions.empty());
    Vec3 lo, hi;
    patches.bounds(lo, hi);
    EXPECT_NEAR(0.5f * (lo.x + hi.x), 8.0f, 1e-3f);
    EXPECT_NEAR(hi.x - lo.x, 2.0f * w.paver->junctionRadius(), 1e-3f);
    float highest = 0.0f;
    for (const LaidRoad& r : w.paver->roads())
        for (const Vec3& v : r.strip->positions) highest = std::max(highest, v.y);
    EXPECT_GT(lo.y, highest);
    // Every strip is drawn as part of one mesh.
    const eng::Mesh& asphalt = *w.paver->asphalt()->get<eng::MeshHolder>()->mesh;
    EXPECT_EQ(asphalt.positions.size(),
              w.paver->roads()[0].strip->positions.size() + w.paver->roads()[1].strip->positions.size());
    // Two strips never share a height.
    EXPECT_NE(w.paver->roads()[0].centre[0].y, w.paver->roads()[1].centre[0].y);
}

TEST(LaidRoads, KeptInTheSaveAndLaidAgainOnTheNextVisit) {
    Workshop w;
    eng::GameObject* a = w.node({-8, 0.02f, -2});
    eng::GameObject* b = w.node({3, 0.07f, 5});
    w.lay(RoadKind::Straight, {a, b});
    w.lay(RoadKind::Curve, {b, w.node({9, 0.03f, 12}), w.node({1, 0.01f, 18})});
    const std::vector<std::string> rows = w.kept();
    ASSERT_EQ(rows.size(), 6u); // four nodes, two roads
    EXPECT_EQ(rows[4], "road 0 0 1");
    EXPECT_EQ(rows[5], "road 1 1 2 3");
    std::vector<Vec3> before;
    for (const eng::ObjectRef& n : w.network->nodes) before.push_back(n->transform().position());
    const float laid = w.paver->laidLength();

    w.h.engine.loadSceneNow(0); // away and back
    w.h.run(1);
    w.open();
    ASSERT_EQ(w.network->nodes.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(w.network->nodes[i]->transform().position(), before[i]);
    ASSERT_EQ(w.paver->roads().size(), 2u);
    EXPECT_EQ(w.paver->roads()[1].kind, RoadKind::Curve);
    EXPECT_FLOAT_EQ(w.paver->laidLength(), laid);
    const auto& joins = w.network->nodes[1]->get<game::roads::RoadNode>()->Connections;
    EXPECT_EQ(joins.size(), 2u);
    EXPECT_EQ(w.kept(), rows); // laying them again wrote nothing new
}

TEST(LaidRoads, KeptRowsThatDoNotReadAreSkippedAndTheRestLaid) {
    Workshop w;
    ASSERT_TRUE(w.h.store.setRows(game::roads::kRoadNetworkTable,
                                  {"node 0 0 0", "node 6 0 0", "node nan 0 0", "node 1e9 0 0", "node 3 0 7 extra",
                                   "node 12 0 4", "road 0 0 1", "road 0 1 2", "road 0 1 9", "road 1 0 1", "road 7 0 1",
                                   "road 0 1 1", "road 1 1 5 0", "bridge 1 2", ""}));
    w.open();
    EXPECT_EQ(w.network->nodes.size(), 3u);
    EXPECT_EQ(w.paver->roads().size(), 2u); // "road 0 0 1" and the curve through 1, 5, 0
    const auto& lines = w.h.engine.log().captured();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "road workshop: skipped 10 kept road rows that did not read"),
              lines.end());
}

TEST(LaidRoads, UndoTakesBackTheLastRoadAndClearAsksFirst) {
    Workshop w;
    eng::GameObject* a = w.node({0, 0, 0});
    eng::GameObject* b = w.node({8, 0, 0});
    w.lay(RoadKind::Straight, {a, b});
    w.lay(RoadKind::Curve, {b, w.node({12, 0, 6}), w.node({8, 0, 12})});
    w.h.scene().find("UndoButton")->get<eng::Button>()->click();
    w.h.run(1);
    ASSERT_EQ(w.paver->roads().size(), 1u);
    EXPECT_EQ(w.network->nodes.size(), 2u); // the curve's own nodes went with it, b stays
    EXPECT_EQ(b->get<game::roads::RoadNode>()->Connections.size(), 1u);
    EXPECT_TRUE(w.paver->junctions().empty());
    EXPECT_TRUE(w.paver->patches()->get<eng::MeshHolder>()->mesh->positions.empty());
    EXPECT_EQ(w.paver->asphalt()->get<eng::MeshHolder>()->mesh->positions.size(),
              w.paver->roads()[0].strip->positions.size());
    EXPECT_EQ(w.kept().size(), 3u);

    eng::GameObject* question = w.h.scene().findIncludingHidden("ClearQuestion");
    ASSERT_NE(question, nullptr);
    w.h.scene().find("ClearButton")->get<eng::Button>()->click();
    w.h.run(1);
    EXPECT_TRUE(question->activeInHierarchy());
    w.h.scene().find("ClearNo")->get<eng::Button>()->click();
    w.h.run(1);
    EXPECT_FALSE(question->activeInHierarchy());
    EXPECT_EQ(w.paver->roads().size(), 1u);
    w.h.scene().find("ClearButton")->get<eng::Button>()->click();
    w.h.run(1);
    w.h.scene().find("ClearYes")->get<eng::Button>()->click();
    w.h.run(1);
    EXPECT_TRUE(w.paver->roads().empty());
    EXPECT_TRUE(w.network->nodes.empty());
    EXPECT_TRUE(w.kept().empty());
    EXPECT_FALSE(w.paver->UndoLastRoad()); // nothing left to undo
}

TEST(LaidRoads, CurveModeLaysOneRoadThroughThreeClicks) {
    roads_test::RoadWorld w;
    w.h.scene().create("Paver").add<RoadPaver>(); // not on the network: lays nothing here
    w.placer->SetMode("Curved!");
    w.click({-10, 0, 0});
    w.click({0, 0, 6});
    EXPECT_FALSE(w.placer->startNewObject);
    EXPECT_EQ(w.network->nodeBuffer.size(), 2u);
    w.click({0, 0, 6}); // the bend again: nothing
    EXPECT_EQ(w.network->nodeBuffer.size(), 2u);
    w.click({-10, 0, 0}); // back to its own start: refused
    EXPECT_EQ(w.placer->roadPoints.size(), 2u);
    w.click({10, 0, 0});
    EXPECT_TRUE(w.placer->startNewObject);
    ASSERT_EQ(w.network->nodes.size(), 3u);
    EXPECT_EQ(w.node(1).Connections.size(), 2u); // the bend joins both ends
    EXPECT_EQ(w.node(0).Connections.size(), 1u);
    // Changing mode drops a road in progress.
    w.click({5, 0, 9});
    w.placer->SetMode("Straight!");
    EXPECT_TRUE(w.placer->startNewObject);
    EXPECT_TRUE(w.network->nodeBuffer.empty());
}

TEST(LaidRoads, ASecondFingerCancelsTheRoadInProgressAndLaysNothing) {
    roads_test::RoadWorld w;
    w.click({-6, 0, 2});
    ASSERT_EQ(w.network->nodeBuffer.size(), 1u);
    // The second finger comes down while the first one taps: the cancel wins.
    const eng::Vec2 p = w.pixel({8, 0, -3});
    w.script.next([p](eng::Input& in) {
        in.setMousePosition(p);
        in.setMouseButton(0, true);
        in.setMouseButton(1, true);
    });
    w.h.run(1);
    EXPECT_TRUE(w.network->nodes.empty());
    EXPECT_TRUE(w.network->nodeBuffer.empty());
    EXPECT_TRUE(w.placer->startNewObject);
    // While it stays down, a tap of the first finger lays nothing either.
    w.script.next([](eng::Input& in) { in.setMouseButton(0, false); });
    w.h.run(1);
    w.script.next([](eng::Input& in) { in.setMouseButton(0, true); });
    w.h.run(1);
    EXPECT_TRUE(w.network->nodeBuffer.empty());
}

} // namespace
