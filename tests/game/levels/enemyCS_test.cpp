// The level-race rival: straight for the finish line along a long deck, progress on a slider.
#include <gtest/gtest.h>

#include "engine/components/Slider.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/BoxVolume.h"
#include "game/levels/enemyCS.h"
#include "tests/support/Headless.h"

namespace {

using eng::Vec3;

TEST(EnemyCS, ReachesTheFinishOfA1000MetreStripAtSpeed45InTime) {
    testing_support::Headless h;
    game::enemyCS* rival = nullptr;
    eng::Slider* progress = nullptr;
    eng::GameObject* finish = nullptr;
    h.load([&](eng::Scene& s) {
        eng::GameObject& deck = s.create("deck");
        deck.transform().setPosition(Vec3(0, -1, 500));
        deck.add<eng::BoxVolume>(Vec3(14, 2, 1010));
        finish = &s.create("finish line"); // a trigger across the deck, kept out of the mesh
        finish->setTag("gameover");
        finish->transform().setPosition(Vec3(0, 2, 1000));
        finish->add<eng::BoxVolume>(Vec3(14, 4, 1)).setTrigger(true);
        eng::GameObject& ui = s.create("progress");
        progress = &ui.add<eng::Slider>();
        progress->maxValue = 1000.0f;

        eng::GameObject& o = s.create("rival");
        o.setTag("Enemy");
        auto& agent = o.add<eng::NavAgent>();
        agent.speed = 45.0f;
        agent.acceleration = 200.0f;
        rival = &o.add<game::enemyCS>();
        rival->Theposition = progress;
        rival->TheGameOver = eng::ObjectRef(finish);

        eng::NavGeometry g;
        g.addVolumesOf(deck, eng::NavSurface::Walkable);
        ASSERT_TRUE(s.navigation().build(g)) << s.navigation().error();
    });
    const double limit = 1000.0 / 45.0 * 1.1;
    const double start = h.engine.time().time;
    eng::GameObject& o = rival->object();
    while (h.engine.time().time - start < limit && o.transform().position().z < 999.7f) h.run(1);
    EXPECT_GE(o.transform().position().z, 999.7f);
    EXPECT_LT(h.engine.time().time - start, limit);
    EXPECT_NEAR(progress->value, o.transform().position().z, 0.8f); // shown before this frame's move
    EXPECT_EQ(rival->TheEnemy.get(), o.get<eng::NavAgent>());
}

} // namespace

// On every real course, with nobody touching the controls, the rival finds its way round
// every obstacle row to the finish line at the pace RivalPace sets: each course is
// connected for it, and its time is what its pace along the road makes it.
#include "LevelFixture.h"
#include "engine/navigation/NavigationWorld.h"
#include "game/levels/RivalPace.h"

namespace levels_test {
namespace {

class RivalAlone : public LevelRace {};

/// Seconds the pace takes from z0 to z1, metre by metre.
double paceSeconds(const game::levels::RivalPace& pace, float z0, float z1) {
    double t = 0.0;
    for (float z = z0; z < z1; z += 1.0f) t += 1.0 / pace.paceAt(z);
    return t;
}

TEST_F(RivalAlone, ReachesTheFinishOfEveryLevelInTheTimeItsPaceMakes) {
    for (const auto& level : game::scenes::levels::levelTable()) {
        SCOPED_TRACE(level.title);
        load(level.number);
        ASSERT_TRUE(scene().navigation().built()) << scene().navigation().error();
        const eng::Vec3 start = rival().transform().position();
        const eng::NavRoute route = scene().navigation().route(start, finish().object().transform().position());
        ASSERT_TRUE(route.complete);
        EXPECT_GT(route.length(), level.length - start.z);
        const auto& pace = *rival().get<game::levels::RivalPace>();
        EXPECT_EQ(rival().get<eng::NavAgent>()->speed, pace.paceAt(start.z));

        // Along z at its pace, stretched by how much longer the route is than the road.
        const double expected = paceSeconds(pace, start.z, level.length) * route.length() / (level.length - start.z);
        const double begun = world.engine.time().time;
        while (logged("Enemy") == 0 && world.engine.time().time - begun < expected * 1.15) world.run(1);
        EXPECT_EQ(logged("Enemy"), 1u);
        EXPECT_GT(world.engine.time().time - begun, expected * 0.95) << "no faster than its pace";
        EXPECT_TRUE(finish().isenemy);
        world.engine.log().clearCaptured();
    }
}

} // namespace
} // namespace levels_test
