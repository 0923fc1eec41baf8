// Arena opponents: wandering, facing, stall tests, kills, the chooser, trail segments and
// timed removal.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "ArenaWorld.h"
#include "engine/core/Log.h"
#include "game/duel/SuisiceCS.h"
#include "game/duel/the.h"
#include "game/duel/trailSuicide.h"
#include "game/state/StoredKeys.h"

namespace {

using eng::Vec3;
using testing_support::ArenaWorld;

// Puts opponents, the chooser that creates them, their trail segments and a timed remover into a
// small arena and steps them frame by frame. A kill starts in the opponent's trigger handler,
// which pays the rider and writes the stored kill keys; the opponent is gone a frame later, its
// segments follow, and the chooser has room for a new one. Tests hold an ObjectRef to whatever may
// be removed, since it turns false where a plain reference would dangle. Random draws come from
// the engine's one generator, so their number and order are part of what is tested.
bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool finite(eng::Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(EnemyAi, KillPaysTheRiderOnceAndRemovesTheOpponent) {
    ArenaWorld w;
    w.h.store.setInt(game::keys::kKills, 4);
    game::EnemyAi& ai = w.opponent(Vec3(0, 0, 0));
    // Taken while the opponent exists. After the frame that removes it, ai must not be touched;
    // only this reference may be asked.
    const eng::ObjectRef opp(&ai.object());
    w.run(2);
    // Two contacts in one frame (say two volumes of the rider) count once.
    ai.onTriggerEnter(*w.rider);
    ai.onTriggerEnter(*w.rider);
    // One kill is worth 1 point and 10 coins and takes the stored count from 4 to 5. A second
    // contact that got through would give 2, 20 and 6.
    EXPECT_EQ(w.duel->score, 1);
    EXPECT_EQ(w.duel->coins, 10);
    EXPECT_EQ(w.h.store.getInt(game::keys::kKills), 5);
    EXPECT_EQ(w.h.store.getInt(game::keys::kHasCollide), 1);
    EXPECT_TRUE(ai.passed);
    EXPECT_TRUE(ai.hasColide);
    w.run(1);
    EXPECT_FALSE(opp);
}

TEST(EnemyAi, AnOpponentTouchingThePlayersTrailDiesButTheRiderDrivingIntoItCrashes) {
    ArenaWorld w;
    // Speed 0 keeps the opponent where it is, so the segment can be placed exactly on it.
    game::EnemyAi& ai = w.opponent(Vec3(0, 0, 0), 0.0f);
    const eng::ObjectRef opp(&ai.object());
    w.run(2);
    eng::GameObject& segment = w.scene().create("TrailSegment"); // the player's trail: tag "Player"
    segment.setTag("Player");
    segment.add<eng::BoxVolume>(eng::Vec3(0.7f, 1.3f, 0.7f)).setTrigger(true);
    // Parked far away for a frame first, then moved onto the opponent, so the contact begins
    // during a step like a real one.
    segment.transform().setPosition(Vec3(50, 0.65f, 50));
    w.run(1);
    segment.transform().setPosition(ai.transform().position() + Vec3(0, 0.65f, 0));
    w.run(2);
    EXPECT_FALSE(opp);
    // The kill is paid to the rider although only its trail was touched.
    EXPECT_EQ(w.duel->score, 1);

    // The rider itself meeting an opponent crashes first (it was built first) and counts nothing.
    game::EnemyAi& other = w.opponent(Vec3(20, 0, 0), 0.0f);
    const eng::ObjectRef second(&other.object());
    w.run(2);
    w.rider->transform().setPosition(other.transform().position());
    w.run(2);
    EXPECT_TRUE(w.duel->isdead);
    EXPECT_TRUE(second);
    // Still the 1 from the trail kill: the rider is already out when the opponent handles the
    // contact, so it neither pays nor dies.
    EXPECT_EQ(w.duel->score, 1);
}

TEST(EnemyAi, TouchAfterTheRiderIsOutCountsNothingAndTheOpponentStays) {
    ArenaWorld w;
    game::EnemyAi& ai = w.opponent(Vec3(0, 0, 0));
    const eng::ObjectRef opp(&ai.object());
    w.run(2);
    w.duel->isdead = true; // crashed, or the match clock ran out
    // Neither contact may count: the first because the rider is out, the second also because the
    // object was never tagged "Player".
    ai.onTriggerEnter(*w.rider);
    eng::GameObject& other = w.scene().create("not the player");
    ai.onTriggerEnter(other);
    w.run(2);
    EXPECT_TRUE(opp);
    EXPECT_FALSE(ai.passed);
    EXPECT_FALSE(ai.hasColide);
    EXPECT_EQ(w.duel->score, 0);
    EXPECT_EQ(w.h.store.getInt(game::keys::kKills), 0);
    EXPECT_EQ(w.h.store.getInt(game::keys::kHasCollide), 0);
}

TEST(EnemyAi, ArrivalPicksTheNextWaypointInTheSameFrame) {
    ArenaWorld w;
    eng::GameObject& a = w.scene().create("a");
    a.transform().setPosition(Vec3(6, 0, 0));
    eng::GameObject& b = w.scene().create("b");
    b.transform().setPosition(Vec3(-6, 0, 0));
    game::EnemyAi& ai = w.opponent(Vec3(0, 0, 0), 10.0f);
    ai.points = {eng::ObjectRef(&a), eng::ObjectRef(&b)};
    // timestamp holds the game time of the next stall test; this far ahead, only an arrival can
    // change the waypoint.
    ai.timestamp = 1e9f; // no stall tests here
    auto* agent = ai.object().get<eng::NavAgent>();
    w.run(1); // start-up: a destination is set
    bool arrived = false;
    // Stops after the frame in which the agent came within 0.3 of its goal, before the opponent
    // has had a step to react to it.
    for (int f = 0; f < 120 && !arrived; ++f) {
        w.run(1);
        arrived = !agent->pathPending() && agent->remainingDistance() < 0.3f;
    }
    ASSERT_TRUE(arrived);
    // The next frame's step draws the next waypoint: exactly one draw, and it is the one taken.
    eng::Random expected = w.h.engine.random();
    // The generator was copied, so this draw predicts the opponent's without using it up. The
    // upper bound is excluded: with two waypoints the result is 0 or 1.
    const int next = expected.range(0, 2);
    w.run(1);
    EXPECT_EQ(ai.destPoint, next);
    // The copy has made one draw. The next values agree only if the opponent made exactly one as
    // well; an extra draw would put the engine's generator ahead.
    EXPECT_EQ(expected.value(), w.h.engine.random().value());
    EXPECT_EQ(agent->destination(), ai.points[static_cast<std::size_t>(next)]->transform().position());
}

TEST(EnemyAi, StallTestsStartInTheFirstFrameAndSendAStuckOpponentOn) {
    ArenaWorld w(0, 30.0);
    // Many waypoints, so a new draw is (for this seed) a different one.
    std::vector<eng::ObjectRef> many;
    for (int i = 0; i < 40; ++i) {
        eng::GameObject& p = w.scene().create("p" + std::to_string(i));
        p.transform().setPosition(Vec3(-100.0f + 5.0f * static_cast<float>(i), 0, 50));
        many.emplace_back(&p);
    }
    game::EnemyAi& ai = w.opponent(Vec3(0, 0, -50), 0.0f); // cannot move: always stalled
    ai.points = many;
    w.run(1); // start-up and the first step, whose stall test falls due (game time 30 >= 5)
    const double first = w.h.engine.time().time;
    // The first test ran in this frame and set the next one 4 s on.
    EXPECT_NEAR(ai.timestamp, first + 4.0, 1e-3);
    std::vector<double> changes;
    int last = ai.destPoint;
    // 20 s of frames: long enough for the changes at 8 and 16 s, too short for a third at 24 s.
    for (int f = 0; f < 60 * 20; ++f) {
        w.run(1);
        if (ai.destPoint != last) changes.push_back(w.h.engine.time().time - first);
        last = ai.destPoint;
    }
    // After each new waypoint one test takes its distance and the next, 4 s on, finds it
    // unchanged: a new waypoint every 8 s.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_NEAR(changes[0], 8.0, 0.05);
    EXPECT_NEAR(changes[1], 16.0, 0.05);
    EXPECT_NE(ai.prevdist, 0.0f);
}

TEST(EnemyAi, NoWaypointsMeansNoDestinationAndAFiniteUnchangedRotation) {
    ArenaWorld w;
    game::EnemyAi& ai = w.opponent(Vec3(5, 0, 5));
    ai.points.clear();
    // A turn other than zero, so a rotation reset to the default would show as well as a broken
    // one.
    ai.transform().setEulerAngles(Vec3(0, 30, 0));
    w.run(30);
    EXPECT_TRUE(finite(ai.transform().rotation()));
    EXPECT_NEAR(ai.transform().eulerAngles().y, 30.0f, 1e-3f);
    EXPECT_FALSE(ai.agent->hasPath());
    // Facing its own position keeps the rotation too.
    ai.FaceTarget(ai.transform().position() + Vec3(0, 3, 0));
    // The target is straight above, so its flat offset has no length and gives no direction.
    // Normalising it would fill the rotation with NaN.
    EXPECT_NEAR(ai.transform().eulerAngles().y, 30.0f, 1e-3f);
    // Anything else is faced at once, flat.
    ai.FaceTarget(ai.transform().position() + Vec3(10, 5, 0));
    // Of the offset (10, 5, 0) only the flat part counts: +x is a heading of 90 degrees, and the
    // height of 5 must not tilt the opponent.
    EXPECT_NEAR(ai.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(ai.transform().eulerAngles().x, 0.0f, 1e-3f);
}

TEST(EnemyAi, HolderDetachedKeepingPlacementAndAMissingOneSkipsOnlyThat) {
    for (const bool withHolder : {true, false}) {
        SCOPED_TRACE(withHolder ? "holder" : "no holder");
        ArenaWorld w;
        game::EnemyAi& ai = w.opponent(Vec3(10, 0, 0));
        eng::GameObject* holder = nullptr;
        if (withHolder) {
            holder = &w.scene().create("trail holder", &ai.object());
            // Under an opponent at (10, 0, 0) this local offset lies at (10, 0.5, -1) in the
            // world, the place the holder must keep once it has no parent.
            holder->transform().setLocalPosition(Vec3(0, 0.5f, -1));
            ai.theHolder = eng::ObjectRef(holder);
        }
        w.run(1);
        if (holder) {
            EXPECT_EQ(holder->transform().parent(), nullptr);
            EXPECT_NEAR(glm::distance(holder->transform().position(), Vec3(10, 0.5f, -1)), 0.0f, 1e-4f);
        }
        EXPECT_TRUE(ai.thePlay);
        // Reached with and without a holder: a missing one must not stop the rest of start-up,
        // which sets the agent's first destination.
        EXPECT_TRUE(ai.agent->pathPending() || ai.agent->hasPath());
    }
}

TEST(EnemyAi, OpponentsWanderTheArenaForAMinuteWithoutStallingOrLeavingTheFloor) {
    ArenaWorld w;
    auto& chooser = w.scene().create("chooser").add<game::the>();
    for (int i = 0; i < 4; ++i) chooser.enemy.push_back(w.opponentTemplate(12.0f + 2.0f * static_cast<float>(i)));
    struct Watch {
        Vec3 anchor;
        double since;
    };
    std::map<const eng::GameObject*, Watch> watch;
    const double end = w.h.engine.time().time + 60.0;
    // Bounded by game time rather than by a number of frames, the same clock the stall tests run
    // on.
    while (w.h.engine.time().time < end) {
        w.run(1);
        const double now = w.h.engine.time().time;
        for (eng::GameObject* o : w.scene().findAllWithTag("Enemy")) {
            const Vec3 p = o->transform().position();
            ASSERT_TRUE(finite(p) && finite(o->transform().rotation())) << o->name();
            ASSERT_LE(std::abs(p.x), ArenaWorld::kFloorSize * 0.5f);
            ASSERT_LE(std::abs(p.z), ArenaWorld::kFloorSize * 0.5f);
            ASSERT_NEAR(p.y, 0.0f, 0.3f);
            // The first sight of an opponent sets its anchor; later frames find the entry and
            // leave it as it is.
            auto [it, fresh] = watch.try_emplace(o, Watch{p, now});
            // The anchor moves only after more than 0.5 of travel, so jitter on the spot does not
            // pass for progress.
            if (glm::distance(p, it->second.anchor) > 0.5f) it->second = {p, now};
            // A stuck opponent gets a new waypoint after two stall tests, 8 s at most by their 4 s
            // spacing; 9 s leaves it a second to get moving.
            ASSERT_LT(now - it->second.since, 9.0) << "an opponent stood still near " << p.x << "," << p.z;
        }
    }
    EXPECT_EQ(w.scene().findAllWithTag("Enemy").size(), 3u);
}

TEST(Chooser, FillsAnEmptyArenaOnePerFrameUpToThreeWithItsOwnRotation) {
    ArenaWorld w;
    eng::GameObject& c = w.scene().create("chooser");
    c.transform().setPosition(Vec3(0, 0, 0));
    c.transform().setEulerAngles(Vec3(0, 45, 0));
    auto& chooser = c.add<game::the>();
    for (int i = 0; i < 4; ++i) chooser.enemy.push_back(w.opponentTemplate());
    std::vector<std::size_t> counts;
    for (int f = 0; f < 5; ++f) {
        w.run(1);
        counts.push_back(w.scene().findAllWithTag("Enemy").size());
    }
    // One copy a frame until three carry the tag "Enemy", then no more: the last two frames add
    // nothing.
    EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 3, 3}));
    EXPECT_EQ(chooser.enemies, 3);
    for (eng::GameObject* o : w.scene().findAllWithTag("Enemy")) {
        // The 5 on top of the 100 leaves room for opponents that have already driven a little
        // since they were placed.
        EXPECT_LE(std::abs(o->transform().position().x), 100.0f + 5.0f);
        EXPECT_LE(std::abs(o->transform().position().z), 100.0f + 5.0f);
    }
    EXPECT_GE(chooser.whichbike, 0);
    EXPECT_LE(chooser.whichbike, 3);
}

TEST(Chooser, CopyTakesTheChoosersRotation) {
    ArenaWorld w;
    eng::GameObject& c = w.scene().create("chooser");
    c.transform().setEulerAngles(Vec3(0, 45, 0));
    auto& chooser = c.add<game::the>();
    // A bare tagged object with no opponent code on it: nothing moves or turns it afterwards, so
    // what is read back is exactly how the chooser placed it.
    const eng::Prefab plain = eng::makePrefab("plain", [](eng::Scene& s) -> eng::GameObject& {
        eng::GameObject& o = s.create("plain");
        o.setTag("Enemy");
        return o;
    });
    // The same template in all four places, so whichever index is drawn creates a copy.
    chooser.enemy = {plain, plain, plain, plain};
    w.run(1);
    const std::vector<eng::GameObject*> made = w.scene().findAllWithTag("Enemy");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->transform().eulerAngles().y, 45.0f, 1e-3f);
    // The chooser's two drawn numbers are the copy's x and z.
    EXPECT_NEAR(made[0]->transform().position().x, chooser.randomno, 1e-4f);
    EXPECT_NEAR(made[0]->transform().position().z, chooser.randomno1, 1e-4f);
}

TEST(Chooser, FewerThanFourTemplatesDrawTheSameAndCreateNothingForMissingOnes) {
    struct Draw {
        int which;
        float x, z;
    };
    auto draws = [](std::size_t templates) {
        ArenaWorld w;
        auto& chooser = w.scene().create("chooser").add<game::the>();
        for (std::size_t i = 0; i < templates; ++i) chooser.enemy.push_back(w.opponentTemplate());
        std::vector<Draw> out;
        for (int f = 0; f < 8; ++f) {
            const std::size_t before = w.scene().findAllWithTag("Enemy").size();
            w.run(1);
            out.push_back({chooser.whichbike, chooser.randomno, chooser.randomno1});
            const std::size_t after = w.scene().findAllWithTag("Enemy").size();
            // The chooser adds a copy only while fewer than three opponents exist, so a full arena
            // says nothing about the templates.
            if (before <= 2) {
                // The index is drawn from four whatever the list holds. With two templates, 0 or 1
                // creates a copy; 2 or 3 must create nothing, not read past the end.
                EXPECT_EQ(after - before, chooser.whichbike < static_cast<int>(templates) ? 1u : 0u);
            }
        }
        return out;
    };
    // Only the first frame is compared below. After it the worlds may hold different opponents,
    // and these draw from the same generator.
    const std::vector<Draw> full = draws(4);
    const std::vector<Draw> few = draws(2);
    // The first frame's draws match whatever the templates (the sequence is unchanged).
    EXPECT_EQ(full[0].which, few[0].which);
    EXPECT_EQ(full[0].x, few[0].x);
    EXPECT_EQ(full[0].z, few[0].z);
    EXPECT_TRUE(draws(0).size() == 8); // no templates at all: nothing, and no fault
}

TEST(TrailSegments, VanishOnceTheirOpponentIsKilledOrGone) {
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "removed otherwise");
        ArenaWorld w;
        game::EnemyAi& ai = w.opponent(Vec3(0, 0, 0));
        std::vector<eng::ObjectRef> segments;
        for (int i = 0; i < 3; ++i) {
            eng::GameObject& s = w.scene().create("segment");
            s.setTag("obstacle");
            s.add<game::trailSuicide>().theplayer = eng::ObjectRef(&ai.object());
            segments.emplace_back(&s);
        }
        eng::GameObject& orphan = w.scene().create("segment without owner");
        // Never given an owner. It must outlive the others: no owner from the start is not the
        // same as an owner that has gone.
        orphan.add<game::trailSuicide>();
        w.run(3);
        // While their opponent lives the segments stay; without this check, segments that vanished
        // early would pass the test.
        for (const auto& s : segments) EXPECT_TRUE(s);
        if (killed) ai.onTriggerEnter(*w.rider);
        else w.scene().destroy(ai.object());
        w.run(2);
        for (const auto& s : segments) EXPECT_FALSE(s);
        EXPECT_TRUE(eng::ObjectRef(&orphan));
    }
}

TEST(TrailSegments, TaggedEnemyIsRetaggedSoTheChooserDoesNotCountIt) {
    ArenaWorld w;
    game::EnemyAi& ai = w.opponent(Vec3(0, 0, 0));
    for (int i = 0; i < 5; ++i) {
        eng::GameObject& s = w.scene().create("segment");
        // The chooser counts by this tag. Left as they are, five segments and one opponent would
        // make six, and it would never create another.
        s.setTag("Enemy");
        s.add<game::trailSuicide>().theplayer = eng::ObjectRef(&ai.object());
    }
    auto& chooser = w.scene().create("chooser").add<game::the>();
    for (int i = 0; i < 4; ++i) chooser.enemy.push_back(w.opponentTemplate());
    w.run(4);
    // Once the segments are retagged the chooser sees one opponent and adds two, one a frame, well
    // within the four frames run.
    EXPECT_EQ(w.scene().findAllWithTag("Enemy").size(), 3u); // the opponent and two new ones
    EXPECT_EQ(w.scene().findAllWithTag("obstacle").size(), 5u + 20u);
    EXPECT_TRUE(w.h.engine.log().contains("tagged obstacle instead"));
}

TEST(SuisiceCS, RemovesItsObjectAfterDeathTimeOfGameTime) {
    ArenaWorld w;
    eng::GameObject& o = w.scene().create("spark");
    // Set before the first frame, so the object starts with this time and not the default.
    o.add<game::SuisiceCS>().DeathTime = 1.0f;
    const eng::ObjectRef ref(&o);
    w.run(1 + 54); // 0.9 s after start
    EXPECT_TRUE(ref);
    // 54 + 12 = 66 frames, 1.1 s after the start and so past the 1 s set above.
    w.run(12);
    EXPECT_FALSE(ref);
}

} // namespace
