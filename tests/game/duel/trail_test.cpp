// Light trail: 300 segments then recycling with a constant object count, a paused trail
// piling at one point (with no pairs between its segments), segments destroyed by someone
// else never moved, and flat "FoodPrefab" pickups eaten by the 2D trigger handler (called
// directly: the arena places none), and a killed opponent's segments gone the next frame.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "game/duel/EnemyAi.h"
#include "game/duel/TheTrail.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/arena/ArenaScene.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;
constexpr int kTrailLayer = 5;

struct TrailWorld {
    Headless h;
    eng::GameObject* carrier = nullptr;
    game::TheTrail* trail = nullptr;

    TrailWorld() {
        h.load([this](eng::Scene& s) {
            s.physics().setLayersMeet(kTrailLayer, kTrailLayer, false);
            carrier = &s.create("Carrier");
            trail = &carrier->add<game::TheTrail>();
            trail->tailPrefab = eng::makePrefab("Segment", [](eng::Scene& sc) -> eng::GameObject& {
                eng::GameObject& g = sc.create("Segment");
                g.setTag("Player");
                auto& v = g.add<eng::BoxVolume>(eng::Vec3(0.3f, 1.2f, 0.3f));
                v.setTrigger(true);
                v.setLayer(kTrailLayer);
                return g;
            });
        });
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            carrier->transform().translate({0.0f, 0.0f, 0.5f});
            h.run(1);
        }
    }
};

TEST(Trail, Grows300ThenRecyclesTheOldestWithAConstantObjectCount) {
    TrailWorld w;
    w.step(1);
    const std::size_t base = w.h.scene().objectCount();
    w.step(299);
    EXPECT_EQ(w.trail->size(), 300u);
    EXPECT_EQ(w.h.scene().objectCount(), base + 299);
    eng::GameObject* oldest = w.trail->segment(299);
    w.step(50);
    EXPECT_EQ(w.trail->size(), 300u);
    EXPECT_EQ(w.h.scene().objectCount(), base + 299);
    // Newest first, one frame apart; the old tail end was carried to the head 50 frames ago.
    EXPECT_NEAR(w.trail->segment(0)->transform().position().z - w.trail->segment(1)->transform().position().z, 0.5f,
                1e-3f);
    EXPECT_EQ(w.trail->segment(49), oldest);
}

TEST(Trail, PausedTrailPilesAtOnePointWithNoPairs) {
    TrailWorld w;
    w.step(300);
    w.h.engine.time().timeScale = 0.0f;
    for (int i = 0; i < 300; ++i) w.h.run(1); // the rider stands: the step still runs
    const eng::Vec3 p = w.carrier->transform().position();
    for (std::size_t i = 0; i < 300; ++i) EXPECT_EQ(w.trail->segment(i)->transform().position(), p) << i;
    EXPECT_EQ(w.h.scene().physics().stats().pairs, 0u);
    // Only the newest of the pile keeps its volume on: the spot stays covered by one.
    std::size_t inWorld = 0;
    for (std::size_t i = 0; i < 300; ++i) inWorld += w.trail->segment(i)->get<eng::BoxVolume>()->enabled() ? 1 : 0;
    EXPECT_EQ(inWorld, 1u);
    EXPECT_TRUE(w.trail->segment(0)->get<eng::BoxVolume>()->enabled());

    // Riding on, every segment carried out of the pile has its volume again.
    w.h.engine.time().timeScale = 1.0f;
    w.step(10);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_TRUE(w.trail->segment(i)->get<eng::BoxVolume>()->enabled()) << i;
}

TEST(Trail, DestroyedSegmentsAreDroppedNeverMoved) {
    TrailWorld w;
    w.step(300);
    for (std::size_t i = 290; i < 300; ++i) w.h.scene().destroy(*w.trail->segment(i)); // the ten oldest
    w.step(1); // pending destroys: dropped, a fresh one laid instead
    EXPECT_EQ(w.trail->size(), 291u);
    w.step(20);
    EXPECT_EQ(w.trail->size(), 300u);
    for (std::size_t i = 0; i < 300; ++i) EXPECT_NE(w.trail->segment(i), nullptr) << i;

    // An opponent's trail whose opponent is gone lays nothing more.
    w.trail->isenemy = true;
    w.trail->TheHolder = nullptr;
    const std::size_t count = w.h.scene().objectCount();
    w.step(5);
    EXPECT_EQ(w.h.scene().objectCount(), count);
}

TEST(Trail, EatsFlatFoodPickupsOnly) {
    TrailWorld w;
    eng::GameObject& food = w.h.scene().create("FoodPrefab(Clone)");
    eng::GameObject& other = w.h.scene().create("Coin");
    w.trail->onTriggerEnter2D(food);
    w.trail->onTriggerEnter2D(other);
    EXPECT_TRUE(food.destroyPending());
    EXPECT_FALSE(other.destroyPending());
}

} // namespace

namespace {

TEST(Trail, AKilledOpponentsSegmentsGoTheNextFrameAndANewOpponentLaysItsOwn) {
    Headless h;
    h.store.setInt("begin1", 1);
    h.store.setFloat("steer", 2.0f);
    h.load(game::scenes::arena::buildArenaScene, game::kArenaScene);
    h.run(1);
    eng::GameObject& rider = *h.scene().findWithTag("Player"); // parked in a corner, out of the way
    rider.get<eng::CharacterMover>()->setEnabled(false);
    rider.transform().setPosition({-110.0f, 0.0f, -110.0f});
    h.run(2 + 300); // the chooser brings three opponents; their trails fill
    std::vector<eng::GameObject*> opponents = h.scene().findAllWithTag("Enemy");
    ASSERT_EQ(opponents.size(), 3u);
    game::EnemyAi& victim = *opponents[0]->get<game::EnemyAi>();
    game::TheTrail& trail = *opponents[0]->getInChildren<game::TheTrail>();
    EXPECT_EQ(trail.size(), 300u);
    std::vector<eng::ObjectRef> segments;
    for (std::size_t i = 0; i < trail.size(); ++i) segments.emplace_back(trail.segment(i));
    const std::size_t others = h.scene().findAllWithTag("obstacle").size() - 300;

    victim.onTriggerEnter(*h.scene().findWithTag("Player")); // a kill, as through the player's trail
    ASSERT_TRUE(victim.hasColide);
    h.run(1); // the opponent (and its trail object) go at the end of this frame
    h.run(1); // its segments see the kill and go at the end of the next
    for (const eng::ObjectRef& s : segments) EXPECT_FALSE(s);
    // A new opponent takes its place, laying a fresh trail of its own.
    EXPECT_EQ(h.scene().findAllWithTag("Enemy").size(), 3u);
    EXPECT_LE(h.scene().findAllWithTag("obstacle").size(), others + 2);
}

} // namespace
