// Track spawners: start-up tiles, the spawn cycle and its removal, template choice with the
// shared last index, the floor, and a spawner given no templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/endless/BoxSpawner.h"
#include "game/endless/CoinScript.h"
#include "game/endless/Coinspawner.h"
#include "game/endless/Timebody.h"
#include "game/endless/endlessspawner.h"
#include "game/endless/floorspawner.h"
#include "tests/support/Headless.h"

namespace {

using testing_support::Headless;

/// A template that makes an empty object named after it.
eng::Prefab named(const std::string& name) {
    return eng::makePrefab(name, [name](eng::Scene& s) -> eng::GameObject& { return s.create(name); });
}

/// A scene with a bare "Player" object and one spawner of type S.
template <class S>
struct SpawnerWorld {
    Headless h;
    eng::GameObject* player = nullptr;
    S* spawner = nullptr;

    explicit SpawnerWorld(std::vector<std::string> tiles, std::vector<std::string> collectables = {},
                          float spawnx = 0.0f, bool graded = false) {
        h.load([&](eng::Scene& s) {
            player = &s.create("rider");
            player->setTag("Player");
            spawner = &s.create("spawner").add<S>();
            for (const auto& t : tiles) spawner->tileprefabs.push_back(named(t));
            if constexpr (requires { spawner->Collectable; })
                for (const auto& c : collectables) spawner->Collectable.push_back(named(c));
            spawner->ThePlayer = player;
            spawner->spawnx = spawnx;
            if constexpr (requires { spawner->gradedTiles; }) spawner->gradedTiles = graded;
        });
    }
    void riderAt(float z) { player->transform().setPosition({0, 0, z}); }
    /// Names of the listed copies, oldest first.
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& r : spawner->activetiles) out.push_back(r ? r->name() : "<gone>");
        return out;
    }
    [[nodiscard]] std::vector<float> zs() const {
        std::vector<float> out;
        for (const auto& r : spawner->activetiles) out.push_back(r ? r->transform().position().z : -1.0f);
        return out;
    }
};

TEST(Spawners, StartLaysTwentyOneTilesAndTheFirstCycleRunsPastZ450) {
    SpawnerWorld<game::endlessspawner> w({"start", "a", "b"}, {"coins"});
    w.h.run(1); // start-up
    ASSERT_EQ(w.spawner->activetiles.size(), 21u);
    EXPECT_EQ(w.names().front(), "start"); // later tiles are random, the start tile included
    EXPECT_FLOAT_EQ(w.zs().front(), 0.0f);
    EXPECT_FLOAT_EQ(w.zs().back(), 5000.0f);
    EXPECT_FLOAT_EQ(w.spawner->spawnx, 5250.0f);
    // Copies hang under the spawner at world x 0.
    EXPECT_EQ(w.spawner->activetiles.front()->transform().parent(), &w.spawner->transform());

    w.riderAt(450.0f); // z - 450 > 0 is not yet true
    w.h.run(3);
    EXPECT_EQ(w.spawner->activetiles.size(), 21u);

    eng::ObjectRef first = w.spawner->activetiles.front();
    w.riderAt(450.5f);
    w.h.run(1);
    ASSERT_EQ(w.spawner->activetiles.size(), 22u); // + tile + collectable - oldest
    EXPECT_FALSE(first);                           // the tile at z 0 is gone
    EXPECT_FLOAT_EQ(w.zs().front(), 250.0f);
    EXPECT_FLOAT_EQ(w.zs()[20], 5250.0f);
    EXPECT_EQ(w.names()[21], "coins");
    EXPECT_FLOAT_EQ(w.zs()[21], 5500.0f);
    EXPECT_FLOAT_EQ(w.spawner->spawnx, 5500.0f);
    w.h.run(1); // one cycle per frame at most, and the test is passed only once per 250
    EXPECT_EQ(w.spawner->activetiles.size(), 22u);
}

TEST(Spawners, TwoTemplatesAlternateUnlessACollectableSharesTheLastIndex) {
    // 50-unit tiles: the tiles at z 0 and 50 both take the start template (spawnx <= 50).
    SpawnerWorld<game::Coinspawner> plain({"t0", "t1"});
    plain.h.run(1);
    std::vector<std::string> expected{"t0", "t0"};
    for (int i = 2; i < 21; ++i) expected.push_back(i % 2 ? "t0" : "t1");
    EXPECT_EQ(plain.names(), expected);

    // With two collectables the collectable takes the other index back, so every cycle
    // repeats the same tile: the start ends on t1, then each cycle lays t0 and c1.
    SpawnerWorld<game::Coinspawner> shared({"t0", "t1"}, {"c0", "c1"});
    shared.h.run(1);
    for (int cycle = 0; cycle < 3; ++cycle) {
        shared.riderAt(151.0f + 50.0f * static_cast<float>(cycle));
        shared.h.run(1);
    }
    const auto names = shared.names();
    ASSERT_EQ(names.size(), 24u);
    const std::vector<std::string> tail(names.end() - 6, names.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"t0", "c1", "t0", "c1", "t0", "c1"}));
}

TEST(Spawners, CollectablesEmptyOrSingle) {
    SpawnerWorld<game::endlessspawner> none({"start", "a", "b"});
    none.h.run(1);
    for (int cycle = 0; cycle < 5; ++cycle) {
        none.riderAt(451.0f + 250.0f * static_cast<float>(cycle));
        none.h.run(1);
        EXPECT_EQ(none.spawner->activetiles.size(), 21u) << "cycles without collectables keep the length";
    }

    SpawnerWorld<game::endlessspawner> single({"start", "a", "b"}, {"only"});
    single.h.run(1);
    for (int cycle = 0; cycle < 5; ++cycle) {
        single.riderAt(451.0f + 250.0f * static_cast<float>(cycle));
        single.h.run(1);
    }
    ASSERT_EQ(single.spawner->activetiles.size(), 26u); // grows by one per cycle
    int collectables = 0;
    for (const auto& n : single.names()) collectables += n == "only";
    EXPECT_EQ(collectables, 5);
}

TEST(Spawners, AStartAboveFiftyMakesEvenTheFirstTileRandom) {
    SpawnerWorld<game::endlessspawner> w({"t0", "t1"}, {}, 60.0f);
    w.h.run(1);
    EXPECT_EQ(w.names().front(), "t1");
    EXPECT_FLOAT_EQ(w.zs().front(), 60.0f);
}

TEST(Spawners, FloorLaysThreeStartTilesAndNeverRemovesAny) {
    SpawnerWorld<game::floorspawner> w({"floor", "other"});
    w.h.run(1);
    EXPECT_EQ(w.names(), (std::vector<std::string>{"floor", "floor", "floor", "other"}));
    w.h.run(9); // one tile per frame until the floor reaches far ahead
    ASSERT_EQ(w.spawner->activetiles.size(), 13u);
    for (const auto& r : w.spawner->activetiles) EXPECT_TRUE(r);
    EXPECT_FLOAT_EQ(w.zs().back(), 600.0f);

    // Far ahead already: one tile per 50 units travelled, none removed.
    w.spawner->spawnx = 100000.0f;
    w.h.run(5);
    EXPECT_EQ(w.spawner->activetiles.size(), 13u);
}

TEST(Spawners, FloorTilesFarBehindStayButAreHiddenAndLeaveThePhysicsWorld) {
    SpawnerWorld<game::floorspawner> w({});
    w.spawner->tileprefabs = {eng::makePrefab("floor", [](eng::Scene& s) -> eng::GameObject& {
        auto& o = s.create("floor");
        o.add<eng::BoxVolume>(eng::Vec3(24, 2, 50), eng::Vec3(0, -1, 25));
        return o;
    })};
    w.h.run(12); // 13 tiles, z 0 to 600
    auto resting = [&] {
        std::vector<float> out;
        for (const auto& r : w.spawner->activetiles)
            if (!r->activeSelf()) out.push_back(r->transform().position().z);
        return out;
    };
    EXPECT_TRUE(resting().empty());
    struct Case {
        float riderZ;
        std::vector<float> resting;
    };
    const Case cases[] = {
        {1049.5f, {}},     // the first tile ends under 1000 behind: still in play
        {1050.5f, {0.0f}}, // now it is hidden
        {1200.0f, {0.0f, 50.0f, 100.0f, 150.0f}},
    };
    for (const Case& c : cases) {
        w.riderAt(c.riderZ);
        w.h.run(1);
        EXPECT_EQ(resting(), c.resting) << "rider at " << c.riderZ;
    }
    for (const auto& r : w.spawner->activetiles) EXPECT_TRUE(r) << "every tile stays";
    w.spawner->spawnx = 1.0e7f; // no more tiles: the world holds just the tiles in play
    w.h.run(1);
    EXPECT_EQ(w.h.scene().physics().stats().bodiesInWorld, w.spawner->activetiles.size() - 4);
}

TEST(Spawners, HiddenCopiesKeepTheirCoinsAndGatesAndHideTheirSpinnersBoxesNotBeforeTheRewindsReach) {
    SpawnerWorld<game::floorspawner> w({});
    w.spawner->tileprefabs = {eng::makePrefab("tile", [](eng::Scene& s) -> eng::GameObject& {
        auto& o = s.create("tile");
        s.create("Crate", &o).add<eng::BoxVolume>(eng::Vec3(2.0f));
        s.create("Coin", &o).add<game::CoinScript>();
        s.create("Gate", &o).setTag("finaltele");
        auto& spinner = s.create("Spinner", &o).add<game::BoxSpawner>();
        spinner.MovingBox = named("MovingBox");
        spinner.ReleaseRate = 1.0e9f;
        return o;
    })};
    auto& rewind = w.player->add<game::Timebody>();
    w.h.run(1);                 // three start tiles and one more: z 0 to 150, each with a box out
    w.spawner->spawnx = 1.0e7f; // no more tiles
    w.h.run(1);
    const eng::GameObject& first = *w.spawner->activetiles.front();
    auto shown = [&first](const char* part) { return first.transform().find(part)->object().activeInHierarchy(); };
    auto boxesShown = [&w] {
        int n = 0;
        for (const auto& o : w.h.scene().objects()) n += o->name() == "MovingBox" && o->activeInHierarchy();
        return n;
    };
    ASSERT_EQ(boxesShown(), 4);

    // The rider stands far ahead, but its rewind holds a pose near the start: nothing hides.
    w.riderAt(1180.0f);
    rewind.pointsInTime.emplace_back(eng::Vec3(0.0f, 0.0f, 300.0f), eng::Quat(1, 0, 0, 0));
    w.h.run(1);
    EXPECT_TRUE(shown("Crate"));
    EXPECT_EQ(boxesShown(), 4);

    // Out of the rewind's reach: the three tiles ending 1000 behind hide all but their coin and gate.
    rewind.pointsInTime.clear();
    w.h.run(1);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_FALSE(shown("Crate"));
    EXPECT_FALSE(shown("Spinner"));
    EXPECT_TRUE(shown("Coin"));
    EXPECT_TRUE(shown("Gate"));
    EXPECT_EQ(boxesShown(), 1); // the fourth tile's box
    EXPECT_TRUE(w.spawner->activetiles.back()->transform().find("Crate")->object().activeInHierarchy());
}

TEST(Spawners, NoTemplatesPlacesNothingAndLogsOneLine) {
    SpawnerWorld<game::endlessspawner> w({}, {"coins"});
    w.h.run(1);
    for (float z : {0.0f, 500.0f, 1000.0f, 5000.0f}) {
        w.riderAt(z);
        w.h.run(2);
    }
    EXPECT_TRUE(w.spawner->activetiles.empty());
    EXPECT_FLOAT_EQ(w.spawner->spawnx, 0.0f);
    const auto& lines = w.h.engine.log().captured();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no tile templates"), std::string::npos);

    SpawnerWorld<game::floorspawner> floor({});
    floor.h.run(3);
    EXPECT_TRUE(floor.spawner->activetiles.empty());
}

TEST(Spawners, DifficultyBandIsKeptButNotUsed) {
    struct Case {
        float z;
        int min, max;
    };
    const Case cases[] = {{0, 0, 6},      {1000, 0, 6},     {1000.5f, 0, 27}, {1001, 7, 13},
                          {2000, 7, 13},  {2001, 14, 20},   {3000, 14, 20},   {3001, 21, 27},
                          {4000, 21, 27}, {4000.5f, 0, 27}, {9000, 0, 27}};
    for (const Case& c : cases) {
        const game::DifficultyBand b = game::difficultyBand(c.z);
        EXPECT_EQ(b.min, c.min) << c.z;
        EXPECT_EQ(b.max, c.max) << c.z;
    }
    SpawnerWorld<game::Coinspawner> w({"t0", "t1"});
    w.riderAt(2500.0f);
    w.h.run(2);
    EXPECT_EQ(w.spawner->Min, 14);
    EXPECT_EQ(w.spawner->Max, 20);
}

} // namespace

namespace {

TEST(DifficultyBand, SlicesScaleTheBandToTheTemplatesGiven) {
    struct Case {
        game::DifficultyBand band;
        int count;
        int lo, hi;
    } cases[] = {
        {{0, 6}, 28, 0, 6},   {{7, 13}, 28, 7, 13}, {{0, 27}, 28, 0, 27}, // the band as written
        {{0, 6}, 10, 0, 1},   {{7, 13}, 10, 2, 4},  {{14, 20}, 10, 5, 6},
        {{21, 27}, 10, 7, 9}, {{0, 27}, 10, 0, 9}, // scaled to ten
        {{0, 6}, 3, 0, 1},    {{21, 27}, 3, 1, 2}, // never one index
        {{0, 6}, 1, 0, 0},
    };
    for (const Case& c : cases) {
        const game::TemplateSlice s = game::sliceOf(c.band, c.count);
        EXPECT_EQ(s.lo, c.lo) << c.band.min << ".." << c.band.max << " of " << c.count;
        EXPECT_EQ(s.hi, c.hi) << c.band.min << ".." << c.band.max << " of " << c.count;
    }
}

TEST(DifficultyBand, GradedTilesComeFromTheBandOfTheirPlace) {
    SpawnerWorld<game::endlessspawner> w({"t0", "t1", "t2", "t3", "t4", "t5", "t6", "t7", "t8", "t9"}, {}, 0.0f,
                                         /*graded=*/true);
    w.h.run(1); // start-up
    ASSERT_EQ(w.spawner->activetiles.size(), 21u);
    for (std::size_t i = 1; i < w.spawner->activetiles.size(); ++i) {
        const float z = 250.0f * static_cast<float>(i);
        const game::TemplateSlice s = game::sliceOf(game::difficultyBand(z), 10);
        const std::string name = w.spawner->activetiles[i]->name();
        const int index = name[1] - '0';
        EXPECT_GE(index, s.lo) << "tile at " << z;
        EXPECT_LE(index, s.hi) << "tile at " << z;
    }
}

} // namespace
