// Navigation: the mesh from handed-over triangles, paths, agents and their frame slot.
#include <cmath>
#include <vector>

#include "NavFixture.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxVolume.h"

namespace eng::test {
namespace {

// Describes a floor and obstacles as boxes, builds a mesh from them, then checks routes directly
// and agents by running frames. A destination set on an agent is turned into a path in the
// navigation step, between update and lateUpdate, and that step also moves the agent. Tests
// therefore run at least one frame before they look at a path. Distances are mostly measured flat,
// leaving out small height differences between mesh and floor.
TEST_F(NavTest, RouteGoesAroundABlock) {
    floor(Vec3(0), Vec3(40, 0, 40));
    block(Vec3(0), Vec3(10, 2, 2)); // across the straight line from (0, 0, -10) to (0, 0, 10)
    build();
    const NavRoute r = nav().route(Vec3(0, 0, -10), Vec3(0, 0, 10));
    // A straight route would have two corners, start and end; going round needs at least one more.
    ASSERT_GE(r.corners.size(), 3u);
    EXPECT_TRUE(r.complete);
    EXPECT_NEAR(flatDistance(r.corners.back(), Vec3(0, 0, 10)), 0.0f, 0.05f);
    // Round one end of the block (half width 5, plus the agent's radius).
    bool around = false;
    for (const Vec3& c : r.corners) around = around || std::abs(c.x) >= 5.4f;
    EXPECT_TRUE(around);
    // The straight line is 20 long, so a route that really bends must be longer.
    EXPECT_GT(r.length(), 20.0f);

    NavAgent& a = agent(Vec3(0, 0, -10));
    ASSERT_TRUE(a.setDestination(Vec3(0, 0, 10)));
    for (int i = 0; i < 600; ++i) {
        frames(1);
        const Vec3 p = at(a);
        // Checked after each frame, since an agent could cut through the block and still arrive;
        // the limits are the block's own half sizes.
        ASSERT_FALSE(std::abs(p.x) < 5.0f && std::abs(p.z) < 1.0f) << "inside the block at " << p.x << "," << p.z;
    }
    EXPECT_LT(flatDistance(at(a), Vec3(0, 0, 10)), 0.3f);
}

/// Sets a destination in its per-frame step and notes what the agent says before and after
/// the navigation step.
struct Asker : Behaviour {
    NavAgent* agent = nullptr;
    Vec3 target{0.0f};
    bool ask = false;
    // The first is written only in a frame that asks, the second in every late step, so after an
    // asking frame they show the state on either side of the navigation step.
    bool pendingInUpdate = false, pendingInLate = true;
    void update() override {
        if (!ask) return;
        EXPECT_TRUE(agent->setDestination(target));
        pendingInUpdate = agent->pathPending();
        // Asks once per request; repeating it each frame would keep replacing the path.
        ask = false;
    }
    void lateUpdate() override { pendingInLate = agent->pathPending(); }
};

TEST_F(NavTest, PathIsPendingUntilTheNextNavigationStepThenArrivesWithin30Centimetres) {
    floor(Vec3(0), Vec3(40, 0, 40));
    build();
    NavAgent& a = agent(Vec3(-10, 0, 0));
    Asker& asker = a.object().add<Asker>();
    asker.agent = &a;
    asker.target = Vec3(10, 0, 5);
    frames(1);                         // the asker starts
    EXPECT_EQ(a.destination(), at(a)); // no destination yet: its own position
    asker.ask = true;
    frames(1);
    EXPECT_TRUE(asker.pendingInUpdate);
    EXPECT_FALSE(asker.pendingInLate);
    EXPECT_TRUE(a.hasPath());
    // Nothing stands in the way, so the path is about the straight distance: the root of 20² + 5²,
    // roughly 20.6.
    EXPECT_NEAR(a.remainingDistance(), glm::distance(Vec3(-10, 0, 0), Vec3(10, 0, 5)), 0.3f);
    EXPECT_EQ(a.destination(), Vec3(10, 0, 5));
    float last = a.remainingDistance();
    for (int i = 0; i < 300 && a.hasPath(); ++i) {
        frames(1);
        // Progress may stall but not reverse; the small margin covers rounding.
        EXPECT_LE(a.remainingDistance(), last + 1e-4f);
        last = a.remainingDistance();
    }
    // The path is dropped on arrival, which also ends the loop above; had 300 frames been too few,
    // this would fail.
    EXPECT_FALSE(a.hasPath());
    EXPECT_LT(a.remainingDistance(), 0.3f);
    EXPECT_LT(flatDistance(at(a), Vec3(10, 0, 5)), 0.3f);
    EXPECT_LT(glm::length(a.velocity()), 0.5f);
}

TEST_F(NavTest, UnreachableTargetEndsAtTheNearestPointAndTheDistanceSettles) {
    floor(Vec3(0), Vec3(40, 0, 40));
    // A closed pen around (12, 0, 0).
    block(Vec3(12, 0, -4), Vec3(8, 3, 1));
    block(Vec3(12, 0, 4), Vec3(8, 3, 1));
    block(Vec3(8, 0, 0), Vec3(1, 3, 9));
    block(Vec3(16, 0, 0), Vec3(1, 3, 9));
    build();
    NavAgent& a = agent(Vec3(-10, 0, 0));
    // An unreachable target is still accepted; that the path is partial shows only after the
    // navigation step.
    ASSERT_TRUE(a.setDestination(Vec3(12, 0, 0)));
    frames(1);
    EXPECT_TRUE(a.pathPartial());
    frames(400);
    const float settled = a.remainingDistance();
    const Vec3 stop = at(a);
    frames(120);
    // Exact equality is meant here: an agent that kept pushing or trembling at the end of its path
    // would differ slightly.
    EXPECT_EQ(a.remainingDistance(), settled);
    EXPECT_EQ(at(a), stop);
    EXPECT_FALSE(std::abs(stop.x - 12.0f) < 4.5f && std::abs(stop.z) < 4.5f) << stop.x << "," << stop.z;
    // The pen reaches 4.5 from its centre on each side, so a corner is about 6.4 away and any stop
    // close to the wall stays under 6.5.
    EXPECT_LT(flatDistance(stop, Vec3(12, 0, 0)), 6.5f) << stop.x << "," << stop.z; // at the pen's wall
}

TEST_F(NavTest, TimeScaleZeroFreezesAgents) {
    floor(Vec3(0), Vec3(40, 0, 40));
    build();
    NavAgent& a = agent(Vec3(-10, 0, 0));
    ASSERT_TRUE(a.setDestination(Vec3(10, 0, 0)));
    frames(20);
    const Vec3 p = at(a);
    const float left = a.remainingDistance();
    h.engine.time().timeScale = 0.0f;
    frames(60);
    EXPECT_EQ(at(a), p);
    EXPECT_EQ(a.remainingDistance(), left);
    h.engine.time().timeScale = 1.0f;
    frames(1);
    // The agent goes on without being sent again, so the freeze kept its destination.
    EXPECT_GT(at(a).x, p.x);
}

TEST_F(NavTest, NewAgentSnapsToTheFloorWithinReachOnly) {
    floor(Vec3(0), Vec3(20, 0, 20));
    build();
    NavAgent& near = agent(Vec3(11.5f, 1.0f, 0)); // just off the edge, a metre up
    // The floor ends at x = 10, so this agent is 30 away, while the other is 1.5 off the edge and
    // is pulled in.
    NavAgent& far = agent(Vec3(40, 0, 0));
    frames(1);
    EXPECT_TRUE(near.isOnNavMesh());
    EXPECT_NEAR(at(near).y, 0.0f, 0.25f);
    EXPECT_LE(at(near).x, 10.0f);
    EXPECT_FALSE(far.isOnNavMesh());
    // An agent that finds no mesh in reach is left where it was put, refuses destinations, and
    // joins the mesh once it is warped onto it.
    EXPECT_EQ(at(far), Vec3(40, 0, 0));
    EXPECT_FALSE(far.setDestination(Vec3(0)));
    EXPECT_FALSE(far.pathPending());
    EXPECT_TRUE(far.warp(Vec3(8, 0, 8)));
    EXPECT_TRUE(far.isOnNavMesh());
    EXPECT_NEAR(flatDistance(at(far), Vec3(8, 0, 8)), 0.0f, 1e-3f);
}

TEST_F(NavTest, NoMeshMeansAgentsStandStill) {
    NavAgent& a = agent(Vec3(1, 2, 3));
    EXPECT_FALSE(nav().built());
    EXPECT_FALSE(a.setDestination(Vec3(0)));
    frames(10);
    EXPECT_EQ(at(a), Vec3(1, 2, 3));
    // Building from no geometry fails and leaves a reason in error().
    NavGeometry nothing;
    EXPECT_FALSE(nav().build(nothing));
    EXPECT_FALSE(nav().error().empty());
}

TEST_F(NavTest, DestroyedAgentLeavesNothingBehind) {
    floor(Vec3(0), Vec3(40, 0, 40));
    build();
    NavAgent& a = agent(Vec3(-10, 0, 0));
    NavAgent& b = agent(Vec3(-10, 0, 4));
    ASSERT_TRUE(a.setDestination(Vec3(10, 0, 0)));
    ASSERT_TRUE(b.setDestination(Vec3(10, 0, 4)));
    frames(5);
    EXPECT_EQ(nav().stats().agents, 2u);
    // The reference empties when the object goes, whereas a itself must not be used after the next
    // frame.
    const Ref<GameObject> gone(&a.object());
    scene().destroy(a.object());
    frames(1);
    EXPECT_FALSE(gone);
    EXPECT_EQ(nav().stats().agents, 1u);
    // The second agent must still arrive, showing that the removal left its path and movement
    // intact.
    frames(300);
    EXPECT_LT(flatDistance(at(b), Vec3(10, 0, 4)), 0.3f);
}

TEST_F(NavTest, VolumesOfListedObjectsOnlyAndNoTriggers) {
    GameObject& ground = scene().create("ground");
    ground.transform().setPosition(Vec3(0, -0.5f, 0));
    ground.add<BoxVolume>(Vec3(40, 1, 40));
    GameObject& wall = scene().create("wall");
    wall.transform().setPosition(Vec3(0, 1.5f, 0));
    wall.transform().setEulerAngles(Vec3(0, 90, 0)); // turned: 30 across x, 1 along z
    wall.add<BoxVolume>(Vec3(1, 3, 30));
    GameObject& finish = scene().create("finish"); // a trigger across the way
    finish.transform().setPosition(Vec3(0, 1.5f, 5));
    finish.add<BoxVolume>(Vec3(40, 3, 1)).setTrigger(true);
    GameObject& unlisted = scene().create("unlisted");
    unlisted.transform().setPosition(Vec3(0, 1.5f, -5));
    unlisted.add<BoxVolume>(Vec3(40, 3, 1));
    geometry.addVolumesOf(ground, NavSurface::Walkable);
    geometry.addVolumesOf({&wall, &finish}, NavSurface::Obstacle);
    build();
    const NavRoute r = nav().route(Vec3(0, 0, -10), Vec3(0, 0, 10));
    EXPECT_TRUE(r.complete);
    // The wall reaches 15 to each side, so the way round is about 37, against 20 straight ahead.
    // The finish and the unlisted box span the whole floor; had either counted as an obstacle, no
    // complete route would exist.
    EXPECT_GT(r.length(), 30.0f); // round the 30 m wall, through the finish and the unlisted box
    EXPECT_LT(r.length(), 45.0f);
}

TEST_F(NavTest, LongStripWithBlocksIsPlannedAndFollowedToItsEnd) {
    floor(Vec3(0, 0, 1000), Vec3(14, 0, 2000));
    // A fixed seed keeps the layout the same from run to run. Blocks reach at most 6 from the
    // middle of a floor 7 wide on each side, so one side stays open.
    Random rnd(7);
    for (int i = 0; i < 80; ++i)
        block(Vec3(rnd.range(-5.0f, 5.0f), 0, 30.0f + 24.0f * static_cast<float>(i)), Vec3(2, 2, 2));
    build();
    NavAgent& a = agent(Vec3(0, 0, 2), 60.0f);
    a.acceleration = 120.0f;
    ASSERT_TRUE(a.setDestination(Vec3(0, 0, 1998)));
    frames(1);
    EXPECT_TRUE(a.hasPath());
    EXPECT_FALSE(a.pathPartial());
    // More polygons than a crowd agent's corridor holds (256).
    EXPECT_GT(nav().stats().longestPathPolygons, 256u);
    // 3600 frames are 60 seconds, ample for almost 2000 metres at a top speed of 60.
    for (int i = 0; i < 60 * 60 && a.hasPath(); ++i) frames(1);
    EXPECT_LT(flatDistance(at(a), Vec3(0, 0, 1998)), 0.3f);
}

/// Sends its agent to a random point of the floor whenever it arrives.
struct Wanderer : Behaviour {
    void update() override {
        auto* a = object().get<NavAgent>();
        // Waits while a path is pending, so one arrival does not draw several random targets and
        // shift the sequence.
        if (!a->pathPending() && a->remainingDistance() < 0.3f)
            a->setDestination(Vec3(random().range(-18.0f, 18.0f), 0, random().range(-18.0f, 18.0f)));
    }
};

TEST_F(NavTest, SameSeedSamePositionsAfter600Frames) {
    auto runOnce = [this]() {
        // Loads a fresh scene for each run. The seed, the geometry and the agent counter are reset
        // as well, or the second run would start from what the first left.
        SetUp();
        h.engine.random().reseed(42);
        geometry = {};
        agents = 0;
        floor(Vec3(0), Vec3(40, 0, 40));
        block(Vec3(0), Vec3(6, 2, 6));
        build();
        std::vector<NavAgent*> all;
        for (int i = 0; i < 4; ++i) {
            all.push_back(&agent(Vec3(-15.0f + 10.0f * static_cast<float>(i), 0, -15)));
            all.back()->object().add<Wanderer>();
        }
        frames(600);
        // Positions are copied out because the next run replaces the scene and its agents.
        std::vector<Vec3> out;
        for (NavAgent* a : all) out.push_back(at(*a));
        return out;
    };
    const std::vector<Vec3> first = runOnce();
    const std::vector<Vec3> second = runOnce();
    EXPECT_EQ(first, second);
    // Guards against an empty success: two runs in which nobody moved would also be equal.
    EXPECT_NE(first[0], Vec3(-15, 0, -15));
}

} // namespace
} // namespace eng::test
