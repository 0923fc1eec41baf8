// A fair start in the real arena: the count-down holds everything still and the clock's
// 60 s begin at "GO!"; for the first seconds after it no opponent lays a wall across the
// stretch a rider opens on, so a rider given no input, or one holding a steering button
// from the start, is still riding. Seeds 1..24, on a save past the
// tutorials.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/duel/DuelMov.h"
#include "game/duel/EnergySc.h"
#include "game/duel/MatchCountdown.h"
#include "game/duel/StartGap.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/arena/ArenaLayout.h"
#include "game/scenes/arena/ArenaScene.h"
#include "game/state/StoredKeys.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

/// The arena on a save past both tutorials, its random source seeded with `seed`.
struct Arena {
    Headless h;
    game::DuelMov* rider = nullptr;
    game::EnergySc* match = nullptr;
    game::MatchCountdown* countdown = nullptr;

    explicit Arena(std::uint64_t seed, bool duelRulesSeen = true) {
        h.engine.random().reseed(seed);
        h.store.setInt(game::keys::kBegin, 2);
        h.store.setInt(game::keys::kBegin1, 1);
        h.store.setInt(game::keys::kDuelRules, duelRulesSeen ? 1 : 0);
        h.store.setFloat(game::keys::kSteer, 2.0f);
        h.load(game::scenes::arena::buildArenaScene, game::kArenaScene);
        rider = h.scene().findWithTag("Player")->get<game::DuelMov>();
        match = h.scene().all<game::EnergySc>()[0];
        countdown = h.scene().find("MatchStart")->get<game::MatchCountdown>();
    }
    /// Runs to "GO!"; returns the frames it took.
    int runToGo() {
        int frames = 0;
        while (!countdown->over() && frames < 1000) {
            h.run(1);
            ++frames;
        }
        return frames;
    }
};

constexpr int kSecond = 60;

TEST(ArenaStart, CountdownHoldsTheArenaAndTheClockStartsAtGo) {
    Arena a(1);
    const eng::Vec3 start = a.rider->transform().position();
    const int frames = a.runToGo();
    EXPECT_GE(frames, 3 * kSecond - 1);
    EXPECT_LE(frames, 3 * kSecond + 2);
    EXPECT_FLOAT_EQ(a.match->TheTime, 60.0f) << "the clock waited";
    EXPECT_LT(glm::length(a.rider->transform().position() - start), 0.01f) << "the rider waited";
    EXPECT_EQ(a.h.engine.time().timeScale, 1.0f);
    a.h.run(kSecond);
    EXPECT_NEAR(a.match->TheTime, 59.0f, 0.05f);
    EXPECT_GT(glm::length(a.rider->transform().position() - start), 20.0f);
}

TEST(ArenaStart, CountdownStandsStillWhilePaused) {
    Arena a(2);
    a.h.run(30);
    a.match->PauseTheGame();
    const float left = a.countdown->left();
    a.h.run(5 * kSecond);
    EXPECT_FLOAT_EQ(a.countdown->left(), left);
    a.match->resumeGame(); // at time scale 1: the frame after it runs before the hold is back
    EXPECT_LE(a.runToGo(), 3 * kSecond);
    EXPECT_NEAR(a.match->TheTime, 60.0f, 1.0f / kSecond + 1e-4f);
}

// A rider who does nothing, or holds one steering button from the first frame, is still
// riding 5 s after "GO!" (6 s for the turning one: the gap's whole length).
TEST(ArenaStart, NoInputOrOneHeldButtonStillRidingAfterTheFirstSeconds) {
    enum class Hold { Nothing, Left, Right };
    for (Hold hold : {Hold::Nothing, Hold::Left, Hold::Right}) {
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            Arena a(seed);
            if (hold == Hold::Left) a.rider->LeftDown();
            if (hold == Hold::Right) a.rider->RightDown();
            a.runToGo();
            a.h.run(hold == Hold::Nothing ? 5 * kSecond : 6 * kSecond);
            EXPECT_FALSE(a.rider->isdead) << "seed " << seed << " holding " << static_cast<int>(hold);
        }
    }
}

// A player who rode the endless run first ("begin1" already 1) still reads the duel's
// rules once: the tutorial holds the count-down until tapped away, and not again.
TEST(ArenaStart, DuelRulesShownOnceToAPlayerWhoRodeTheEndlessRunFirst) {
    {
        Arena a(1, false);
        a.h.run(30);
        EXPECT_TRUE(a.rider->istutorial);
        EXPECT_TRUE(a.rider->TheTutorial->activeSelf());
        EXPECT_FALSE(a.countdown->over());
        EXPECT_FLOAT_EQ(a.countdown->left(), 3.0f) << "the count-down waits for the tutorial";
        a.rider->FinishedTutorial();
        EXPECT_LE(a.runToGo(), 3 * kSecond + 1);
        EXPECT_EQ(a.h.store.getInt(game::keys::kDuelRules), 1);
    }
    Arena again(1);
    again.h.run(2);
    EXPECT_FALSE(again.rider->istutorial);
}

std::string text(const eng::Ref<eng::Label>& l) { return l ? l->text : "<none>"; }

// What the player reads says which number is which: a disc adds points, not kills; a kill
// adds one of each; the end panel and the kill message say the same.
TEST(ArenaHud, KillsAndPointsEachUnderTheirOwnWord) {
    Arena a(3);
    a.runToGo();
    a.rider->onTriggerEnter(*a.h.scene().findWithTag("disc"));
    a.h.run(1);
    EXPECT_EQ(text(a.rider->KillsText[0]), "KILLS 0");
    EXPECT_EQ(text(a.rider->ScoreText[0]), "POINTS 10");
    a.rider->score += 1; // a kill, as an opponent counts it
    a.h.store.setInt(game::keys::kKills, 1);
    a.h.store.setInt(game::keys::kHasCollide, 1);
    a.h.run(1);
    EXPECT_EQ(text(a.rider->KillsText[0]), "KILLS 1");
    EXPECT_EQ(text(a.rider->ScoreText[0]), "POINTS 11");
    EXPECT_EQ(text(a.match->KillText), "1 KILL");
    a.h.store.setInt(game::keys::kKills, 2);
    a.h.run(1);
    EXPECT_EQ(text(a.match->KillText), "2 KILLS");
    a.rider->isdead = true; // the clock
    a.h.run(2);
    EXPECT_EQ(a.h.store.getInt(game::keys::kKills), 2 + 11) << "the stored keys keep their rules";
    EXPECT_EQ(a.h.store.getInt(game::keys::kBestKills), 11);
    EXPECT_EQ(text(a.rider->BestDistanceText[0]), "11 POINTS"); // the new-best banner
    a.h.run(2 * kSecond + 5);
    EXPECT_EQ(text(a.rider->KillsText[1]), "2");
    EXPECT_EQ(text(a.rider->ScoreText[1]), "11");
    EXPECT_EQ(text(a.rider->CoinText[3]), "+303") << "the disc's 3 and the new best's 300";
}

// The lightning's hint is on screen while its boost runs, not for the whole match.
TEST(ArenaHud, LightningHintShowsWhileItsBoostRuns) {
    Arena a(4);
    a.runToGo();
    const eng::ObjectRef& hint = a.rider->SpeedOverIndicator;
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->activeSelf());
    a.rider->onTriggerEnter(*a.h.scene().findWithTag("speed"));
    a.h.run(kSecond);
    EXPECT_TRUE(hint->activeSelf());
    a.h.run(2 * kSecond + 5); // the boost's 3 s are over
    EXPECT_FALSE(hint->activeSelf());
}

TEST(StartGap, WaysAcrossTheStretch) {
    const eng::Vec2 lo{-10, -10}, hi{10, 10};
    struct Case {
        eng::Vec2 a, b;
        bool crosses;
    };
    const Case cases[] = {
        {{-20, 0}, {20, 0}, true},                                   // straight through
        {{-20, 15}, {20, 15}, false},                                // beside it
        {{0, 0}, {50, 50}, true},                                    // from inside
        {{-20, -5}, {-12, 30}, false}, {{-20, 30}, {30, -20}, true}, // across a corner
        {{15, 15}, {15, 15}, false},                                 // standing outside
    };
    for (const Case& c : cases) EXPECT_EQ(game::StartGap::crosses(c.a, c.b, lo, hi), c.crosses);
}

// While the gap is kept, opponents neither stand in the stretch nor head across it; a
// moment after, it has switched itself off.
TEST(StartGap, OpponentsKeepOutOfTheStretchForItsSeconds) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Arena a(seed);
        game::StartGap& gap = *a.h.scene().find("MatchStart")->get<game::StartGap>();
        a.runToGo();
        for (int f = 0; f < static_cast<int>(gap.Seconds * kSecond) - 2; ++f) {
            a.h.run(1);
            for (const eng::GameObject* o : a.h.scene().findAllWithTag("Enemy")) {
                const eng::Vec3 p = o->transform().position();
                const bool in =
                    p.x > gap.ZoneMin.x && p.x < gap.ZoneMax.x && p.z > gap.ZoneMin.y && p.z < gap.ZoneMax.y;
                ASSERT_FALSE(in) << "seed " << seed << " frame " << f << " at " << p.x << "," << p.z;
            }
        }
        a.h.run(kSecond);
        EXPECT_FALSE(gap.enabled());
    }
}

} // namespace

namespace {

// A crash against any face of a block: the crash camera, circling the ragdoll over the
// arena's tallest block, never stands inside a block for the whole of its turn.
TEST(ArenaCrashCamera, NeverInsideABlockAfterACrashIntoOne) {
    using game::scenes::arena::kBlocks;
    constexpr float kNearClip = 0.3f;
    for (std::size_t b : {std::size_t{0}, std::size_t{4}, std::size_t{8}}) {
        for (int side = 0; side < 4; ++side) {
            Arena a(5);
            const auto& block = kBlocks[b];
            const float yaw = 90.0f * static_cast<float>(side); // facing +z, +x, -z, -x
            const eng::Vec3 facing{std::sin(glm::radians(yaw)), 0.0f, std::cos(glm::radians(yaw))};
            const float reach = std::abs(facing.x) * block.size.x * 0.5f + std::abs(facing.z) * block.size.z * 0.5f;
            a.rider->transform().setPosition(block.at - facing * (reach + 6.0f));
            a.rider->transform().setEulerAngles({0.0f, yaw, 0.0f});
            a.runToGo();
            for (int f = 0; f < 2 * kSecond && !a.rider->isdead; ++f) a.h.run(1);
            ASSERT_TRUE(a.rider->isdead) << "block " << b << " side " << side;
            const eng::GameObject* cam = a.h.scene().find("CrashCamRig/CrashCamera");
            ASSERT_NE(cam, nullptr);
            for (int f = 0; f < 21 * kSecond; ++f) { // a whole turn at time scale 0.4
                a.h.run(1);
                const eng::Vec3 p = cam->transform().position();
                for (const auto& k : kBlocks) {
                    const eng::Vec3 lo = k.at - eng::Vec3(k.size.x, 0.0f, k.size.z) * 0.5f - eng::Vec3(kNearClip);
                    const eng::Vec3 hi =
                        k.at + eng::Vec3(k.size.x * 0.5f, k.size.y, k.size.z * 0.5f) + eng::Vec3(kNearClip);
                    const bool inside = glm::all(glm::greaterThan(p, lo)) && glm::all(glm::lessThan(p, hi));
                    ASSERT_FALSE(inside) << "block " << b << " side " << side << " frame " << f;
                }
            }
        }
    }
}

} // namespace
