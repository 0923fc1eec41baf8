// Ray casts, sphere sweeps and overlaps.
#include "PhysicsFixture.h"

#include "engine/physics/QueryRegion.h"
#include "engine/physics/SweepScreen.h"

namespace eng::test {
namespace {

using QueriesTest = PhysicsTest;

// Builds small scenes with the fixture's box and sphere helpers and compares the answers of
// physics queries with distances worked out by hand from sizes and positions. Casts go to the
// whole world, to a single volume, or to a QueryRegion or SweepScreen gathered beforehand, whose
// results must equal the world's own. Several tests change the scene between queries without
// running a frame, so those answers have to follow transforms at once. Where frames are run first,
// it is to let volumes settle or to let the world deal with newly added ones.
TEST_F(QueriesTest, RaycastFindsTheNearestSolidVolume) {
    box("near", Vec3(0, 0, 10), Vec3(2));
    box("far", Vec3(0, 0, 20), Vec3(2));
    box("ghost", Vec3(0, 0, 5), Vec3(2), true);
    RaycastHit hit;
    // The direction has length 3 on purpose: distances are in world units, not multiples of the
    // direction. The box at z 10 is 2 deep, so its front face is at 9, and 9 is expected rather
    // than 3.
    ASSERT_TRUE(physics().raycast(Vec3(0), Vec3(0, 0, 3), 100, hit));
    EXPECT_EQ(hit.object->name(), "near");
    EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.volume, hit.object->get<BoxVolume>());

    // With triggers asked for, the ghost at z 5 is nearer than the solid box and wins; the cast
    // above left the trigger out by default.
    ASSERT_TRUE(physics().raycast(Vec3(0), Vec3(0, 0, 1), 100, hit, true));
    EXPECT_EQ(hit.object->name(), "ghost");
    // The nearest solid face is at 9, just past a range of 8.5. The next two lines fix the
    // degenerate inputs: a zero direction and a negative range both give a plain miss.
    EXPECT_FALSE(physics().raycast(Vec3(0), Vec3(0, 0, 1), 8.5f, hit));
    EXPECT_FALSE(physics().raycast(Vec3(0), Vec3(0), 100, hit));
    EXPECT_FALSE(physics().raycast(Vec3(0), Vec3(0, 0, 1), -1, hit));
}

TEST_F(QueriesTest, RaysSeeVolumesPlacedThisFrame) {
    GameObject& b = box("b", Vec3(0, 0, 10), Vec3(2));
    RaycastHit hit;
    EXPECT_TRUE(physics().raycast(Vec3(0), Vec3(0, 0, 1), 100, hit));
    // No frame is run between the move and the cast, so the query itself must pick up the new
    // placement. A stale one would answer 9 instead of 30 - 1 = 29.
    b.transform().setPosition(Vec3(0, 0, 30));
    ASSERT_TRUE(physics().raycast(Vec3(0), Vec3(0, 0, 1), 100, hit));
    EXPECT_NEAR(hit.distance, 29.0f, 1e-3f);
    b.setActive(false);
    EXPECT_FALSE(physics().raycast(Vec3(0), Vec3(0, 0, 1), 100, hit));
}

TEST_F(QueriesTest, EveryVolumeOfAnObjectFollowsItsMoves) {
    // More volumes than an object keeps listeners beside its placement: each one follows.
    GameObject& o = scene().create("many");
    o.transform().setPosition(Vec3(0, 0, 10));
    std::vector<BoxVolume*> volumes;
    for (float x : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f}) {
        volumes.push_back(&o.add<BoxVolume>(Vec3(2)));
        // The centres are 4 apart and the boxes 2 wide, so the volumes leave gaps and a ray at one
        // centre's x passes through that volume alone.
        volumes.back()->setCenter(Vec3(x, 0, 0));
    }
    frames(2);
    for (Vec3 to : {Vec3(0, 0, 30), Vec3(0, 0, 50)}) {
        o.transform().setPosition(to);
        for (const BoxVolume* v : volumes) {
            RaycastHit hit;
            // The cast comes right after the move and before the next frame, so a volume that
            // missed the change would still answer from its old placement: 29 is due for the move
            // to z 30, then 49 for z 50.
            ASSERT_TRUE(v->raycast(Ray{Vec3(v->center().x, 0, 0), Vec3(0, 0, 1)}, 100, hit));
            EXPECT_NEAR(hit.distance, to.z - 1.0f, 1e-3f) << "volume at x=" << v->center().x;
        }
        frames(1);
    }
}

TEST_F(QueriesTest, RaycastAgainstOneVolume) {
    GameObject& a = sphere("a", Vec3(0, 0, 10), 1.0f, true);
    box("b", Vec3(0, 0, 5), Vec3(2)); // in the way, but not asked about
    RaycastHit hit;
    const Volume& v = *a.get<SphereVolume>();
    // The sphere is a trigger, yet it is hit without a flag: asking a volume directly does not
    // filter triggers out.
    ASSERT_TRUE(v.raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 100, hit));
    EXPECT_EQ(hit.object, &a);
    EXPECT_NEAR(hit.distance, 9.0f, 1e-2f);
    EXPECT_FALSE(v.raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 8, hit));
    EXPECT_FALSE(v.raycast(Ray{Vec3(0), Vec3(0, 1, 0)}, 100, hit));
    // Disabling the volume makes even a direct cast miss, though the reference to it stays usable.
    a.get<SphereVolume>()->setEnabled(false);
    EXPECT_FALSE(v.raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 100, hit));
}

TEST_F(QueriesTest, SphereCastAllReturnsEveryHitInOrder) {
    // Made out of order along the path; one is a trigger, one is off to the side.
    box("third", Vec3(0, 0, 30), Vec3(2));
    box("first", Vec3(0.8f, 0, 10), Vec3(2)); // grazed by the sphere's side
    sphere("second", Vec3(0, 0, 20), 1.0f, true);
    // This box spans x 4 to 6 while the swept sphere reaches only x 0.5, so it must not appear.
    // The one behind lies against the direction of travel.
    box("beside", Vec3(5, 0, 15), Vec3(2));
    box("behind", Vec3(0, 0, -10), Vec3(2));

    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> n;
        for (const auto& h : hits) n.push_back(h.object->name());
        return n;
    };
    const auto all = physics().sphereCastAll(Vec3(0), 0.5f, Vec3(0, 0, 1), 100, true);
    EXPECT_EQ(names(all), (std::vector<std::string>{"first", "second", "third"}));
    ASSERT_EQ(all.size(), 3u);
    // The distance is how far the sphere's centre travels, so contact comes one radius before the
    // surface: 9 - 0.5 = 8.5.
    EXPECT_NEAR(all[0].distance, 9.0f - 0.5f, 0.02f);
    EXPECT_NEAR(all[1].distance, 19.0f - 0.5f, 0.02f);
    EXPECT_NEAR(all[2].distance, 29.0f - 0.5f, 0.02f);
    EXPECT_NEAR(all[2].normal.z, -1.0f, 1e-2f);

    EXPECT_EQ(names(physics().sphereCastAll(Vec3(0), 0.5f, Vec3(0, 0, 1), 100)),
              (std::vector<std::string>{"first", "third"}));
    // At a range of 25 the trigger's contact at 18.5 is kept and the third box's at 28.5 is cut
    // off.
    EXPECT_EQ(names(physics().sphereCastAll(Vec3(0), 0.5f, Vec3(0, 0, 1), 25, true)),
              (std::vector<std::string>{"first", "second"}));
}

// A QueryRegion is compared with direct world queries, first as gathered and then after a volume
// moves. It has to stay correct when stale and for queries that leave its bounds, not just for
// those it was gathered for.
TEST_F(QueriesTest, ARegionAnswersAsTheWorldDoesUntilTheWorldChanges) {
    for (int i = 0; i < 40; ++i)
        box("row" + std::to_string(i), Vec3(float(i % 5) * 3 - 6, 0, float(i) * 4 + 5), Vec3(2));
    sphere("coin", Vec3(0, 0, 12), 0.5f, true);
    GameObject& mover = box("mover", Vec3(3, 0, 40), Vec3(2));
    box("outside", Vec3(0, 0, 400), Vec3(2));
    frames(3); // the boxes settle in the tree of still volumes
    // The box takes in the 40 rows, the coin and the mover, but not the volume at z 400.
    const QueryRegion region = physics().region(Vec3(-10, -2, -5), Vec3(10, 2, 200));
    EXPECT_GT(region.size(), 30u);
    struct Query {
        Vec3 origin, direction;
        float distance;
        bool triggers;
    };
    // The cast of length 500 runs past the region's end at z 200, and its sweep meets the
    // ungathered box at 400. The one from y 1.5 with sweep radius 0.75 reaches y 2.25, above the
    // region's top at 2.
    const Query queries[] = {
        {{0, 0, 0}, {0, 0, 1}, 150, false},     {{0, 0, 0}, {0, 0, 1}, 150, true},
        {{-6, 0.5f, 0}, {0, 0, 1}, 150, false}, {{3, 0, 100}, {0, 0, -1}, 90, false},
        {{-9, 0, 0}, {1, 0, 0.2f}, 60, false},  {{0, 0, 0}, {0, 0, 1}, 500, false},
        {{9, 1.5f, 0}, {0, 0, 1}, 150, false},  {{0, 0, 0}, {0, 1, 0}, 1, false},
    };
    // A failed ASSERT inside this lambda leaves the lambda, not the test, so later steps still
    // run; the label tells which pass failed.
    auto same = [&](const char* when) {
        for (const Query& q : queries) {
            RaycastHit a, b;
            const bool ha = region.raycast(q.origin, q.direction, q.distance, a, q.triggers);
            const bool hb = physics().raycast(q.origin, q.direction, q.distance, b, q.triggers);
            ASSERT_EQ(ha, hb) << when;
            if (ha) {
                EXPECT_EQ(a.object, b.object) << when;
                // Compared exactly, without a tolerance: the region must give the very same number
                // as the world.
                EXPECT_EQ(a.distance, b.distance) << when;
            }
            const auto sa = region.sphereCastAll(q.origin, 0.75f, q.direction, q.distance, q.triggers);
            const auto sb = physics().sphereCastAll(q.origin, 0.75f, q.direction, q.distance, q.triggers);
            ASSERT_EQ(sa.size(), sb.size()) << when;
            for (std::size_t i = 0; i < sa.size(); ++i) {
                EXPECT_EQ(sa[i].object, sb[i].object) << when;
                EXPECT_EQ(sa[i].distance, sb[i].distance) << when;
            }
        }
    };
    same("as gathered");
    EXPECT_TRUE(region.current());
    mover.transform().setPosition(Vec3(0, 0, 30)); // now in the way of the first queries
    same("after a volume moved");
    // Checked after the second comparison, so those answers came from a region that was already
    // out of date.
    EXPECT_FALSE(region.current());
    RaycastHit moved;
    // Starting at z 26 leaves the row box at z 13 behind, so the mover's face at 29 comes first,
    // ahead of the next row box's face at 32.
    ASSERT_TRUE(region.raycast(Vec3(0, 0, 26), Vec3(0, 0, 1), 10, moved));
    EXPECT_EQ(moved.object, &mover);
}

TEST_F(QueriesTest, ASweepScreenAnswersAsTheWorldsFilteredSweepDoes) {
    for (int i = 0; i < 40; ++i) // passed over: the filter leaves them out
        box("row" + std::to_string(i), Vec3(float(i % 5) * 3 - 6, 0, float(i) * 4 + 5), Vec3(2));
    box("wall", Vec3(0, 0, 60), Vec3(6, 2, 1));
    box("wall", Vec3(-6, 0, 100), Vec3(2));
    box("wall", Vec3(6, 0, 20), Vec3(1), true)
        .get<BoxVolume>()
        ->setKeptStill(true); // in the grid of kept-still volumes
    GameObject& mover = box("wall", Vec3(30, 0, 40), Vec3(2));
    box("wall", Vec3(0, 0, 400), Vec3(2)); // outside the screen
    frames(3);
    // The same filter goes to gather and to the world's sweep; the comparison holds only while
    // both use one rule.
    const QueryFilter walls = [](const GameObject& o) { return o.name() == "wall"; };
    SweepScreen screen;
    EXPECT_TRUE(screen.sphereCastAll(Vec3(0), 0.5f, Vec3(0, 0, 1), 100).empty()); // never gathered
    screen.gather(physics(), Vec3(-20, -2, -5), Vec3(20, 2, 200), walls);
    // Of the five walls, the one at x 30 and the one at z 400 lie outside the bounds. The trigger
    // counts among the three, because triggers are chosen per sweep and not when gathering.
    EXPECT_EQ(screen.size(), 3u);
    struct Query {
        Vec3 origin, direction;
        float distance;
        bool triggers;
    };
    // The short upward sweep from z 59 starts in contact: its radius reaches 59.75 and the wall
    // begins at 59.5. The 500 long one must also find the wall at z 400, which was not gathered.
    const Query queries[] = {
        {{0, 0, 0}, {0, 0, 1}, 150, false},   {{0, 0, 0}, {0, 0, 1}, 150, true},   {{0, 0, 30}, {0, 0, 1}, 5, false},
        {{6, 0, 10}, {0, 0, 1}, 20, true},    {{-6, 0, 70}, {0, 0, 1}, 50, false}, {{0, 0, 0}, {0, 0, 1}, 500, false},
        {{0, 0, 59}, {0, 1, 0}, 0.1f, false}, {{-15, 0, 5}, {1, 0, 0}, 30, false},
    };
    auto same = [&](const char* when) {
        for (const Query& q : queries) {
            const auto sa = screen.sphereCastAll(q.origin, 0.75f, q.direction, q.distance, q.triggers);
            const auto sb = physics().sphereCastAll(q.origin, 0.75f, q.direction, q.distance, q.triggers, walls);
            ASSERT_EQ(sa.size(), sb.size()) << when << " from z " << q.origin.z;
            for (std::size_t i = 0; i < sa.size(); ++i) {
                EXPECT_EQ(sa[i].object, sb[i].object) << when;
                EXPECT_EQ(sa[i].distance, sb[i].distance) << when;
            }
        }
    };
    same("as gathered");
    // The mover was outside the bounds when the screen was gathered, so the screen has to notice a
    // volume it never held.
    mover.transform().setPosition(Vec3(0, 0, 32)); // now in the way of a clear stretch
    same("after a volume moved");
    // The mover's face is at z 31, so the sphere touches it after 0.25. The row box in the same
    // stretch is still filtered out.
    EXPECT_EQ(screen.sphereCastAll(Vec3(0, 0, 30), 0.75f, Vec3(0, 0, 1), 5).size(), 1u);
}

TEST_F(QueriesTest, SphereCastStartingInsideReportsThatVolumeFirst) {
    box("around", Vec3(0), Vec3(4));
    box("ahead", Vec3(0, 0, 10), Vec3(2));
    const auto hits = physics().sphereCastAll(Vec3(0), 0.5f, Vec3(0, 0, 1), 100);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object->name(), "around");
    // Exactly zero, since the sphere starts within the box, which spans -2 to 2. Being at the
    // start also puts it ahead of the box further on.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[1].object->name(), "ahead");
}

TEST_F(QueriesTest, AFilteredSphereCastKeepsTheOthersHitsAndTheirOrder) {
    box("around", Vec3(0), Vec3(2)); // overlapping at the start
    box("skipped", Vec3(0, 0, 5), Vec3(2));
    box("near", Vec3(0.8f, 0, 10), Vec3(2));
    sphere("trigger", Vec3(0, 0, 20), 1.0f, true);
    box("skipped", Vec3(0, 0, 30), Vec3(2));
    box("far", Vec3(0, 0, 40), Vec3(2));
    auto names = [](const std::vector<RaycastHit>& hits) {
        std::vector<std::string> n;
        // The distance is part of the text, so a filter that altered a hit's distance would fail
        // as surely as one that changed the order.
        for (const auto& h : hits) n.push_back(h.object->name() + "@" + std::to_string(h.distance));
        return n;
    };
    const QueryFilter keep = [](const GameObject& o) { return o.name() != "skipped"; };
    std::vector<std::string> expected;
    // The expected list is the unfiltered sweep with the two skipped boxes removed by hand: six
    // hits become four.
    for (const std::string& n : names(physics().sphereCastAll(Vec3(0), 0.5f, Vec3(0, 0, 1), 100, true)))
        if (!n.starts_with("skipped")) expected.push_back(n);
    ASSERT_EQ(expected.size(), 4u);
    EXPECT_EQ(names(physics().sphereCastAll(Vec3(0), 0.5f, Vec3(0, 0, 1), 100, true, keep)), expected);
    const QueryFilter none = [](const GameObject&) { return false; };
    EXPECT_TRUE(physics().sphereCastAll(Vec3(0), 0.5f, Vec3(0, 0, 1), 100, true, none).empty());
}

TEST_F(QueriesTest, OverlapSphereListsEachObjectOnce) {
    GameObject& two = box("two", Vec3(0, 0, 1), Vec3(1));
    two.add<SphereVolume>(1.0f); // a second volume on the same object
    box("coin", Vec3(1, 0, 0), Vec3(0.5f), true);
    box("far", Vec3(10, 0, 0), Vec3(1));
    std::vector<std::string> n;
    for (GameObject* o : physics().overlapSphere(Vec3(0), 1.0f)) n.push_back(o->name());
    // The vectors are compared whole, so the order is checked too, and a second entry for the
    // object with two volumes would fail.
    EXPECT_EQ(n, (std::vector<std::string>{"two", "coin"}));
    // Triggers are included by default here, unlike in raycast and sphereCastAll; passing false
    // drops the coin.
    EXPECT_EQ(physics().overlapSphere(Vec3(0), 1.0f, false).size(), 1u);
}

TEST_F(QueriesTest, MeshVolumesAreHitAndBadMeshesStayOut) {
    auto quad = std::make_shared<TriangleMesh>();
    quad->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // The winding makes both triangles face up, matching the normal of +1 in y expected below.
    quad->indices = {0, 2, 1, 0, 3, 2};
    GameObject& ground = scene().create("ground");
    ground.transform().setLocalScale(Vec3(2, 1, 2));
    ground.add<MeshVolume>(quad);
    GameObject& copy = scene().create("copy");
    copy.transform().setPosition(Vec3(0, -3, 0));
    copy.add<MeshVolume>(quad); // shares the first one's search tree
    RaycastHit hit;
    ASSERT_TRUE(physics().raycast(Vec3(8, 5, 0), Vec3(0, -1, 0), 100, hit)); // inside only when scaled
    EXPECT_EQ(hit.object, &ground);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // Starting at y -1, below the ground's plane, leaves just the copy at y -3 in the way.
    ASSERT_TRUE(physics().raycast(Vec3(0, -1, 0), Vec3(0, -1, 0), 100, hit));
    EXPECT_EQ(hit.object, &copy);
    // Sphere sweeps meet the scaled mesh and the unscaled copy (its tree used directly).
    const auto sweep = physics().sphereCastAll(Vec3(3, 10, 0), 0.5f, Vec3(0, -1, 0), 100);
    ASSERT_EQ(sweep.size(), 2u);
    EXPECT_EQ(sweep[0].object, &ground);
    // The centre falls from y 10 and stops one radius above the ground, at 9.5; the copy, 3 lower,
    // gives 12.5.
    EXPECT_NEAR(sweep[0].distance, 9.5f, 1e-2f);
    EXPECT_EQ(sweep[1].object, &copy);
    EXPECT_NEAR(sweep[1].distance, 12.5f, 1e-2f);
    EXPECT_TRUE(physics().sphereCastAll(Vec3(8, 10, 0), 0.5f, Vec3(0, -1, 0), 100).size() ==
                1u); // past the copy's edge

    // Capture has to be on before the bad mesh is added, so that its message is caught.
    engine.log().capture(true);
    auto broken = std::make_shared<TriangleMesh>();
    broken->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 7 points past the two vertices, so the mesh cannot be used.
    broken->indices = {0, 1, 7};
    GameObject& bad = scene().create("bad");
    bad.add<MeshVolume>(broken);
    frames(3);
    EXPECT_FALSE(bad.get<MeshVolume>()->inWorld());
    // One message after three frames: the rejection is reported once, not again on later frames.
    EXPECT_EQ(engine.log().captured().size(), 1u);
    EXPECT_TRUE(engine.log().contains("\"bad\""));
}

} // namespace
} // namespace eng::test
