// Stored counters: the saturating addition, and every place the game adds to a stored
// counter, starting from the 32-bit limits a damaged or hand-edited save may hold.
#include "game/state/StoredCounter.h"

#include "engine/core/Scene.h"
#include "engine/store/MemoryStore.h"
#include "game/duel/EnemyAi.h"
#include "game/lives/EnergyManager.h"
#include "game/state/StoredKeys.h"
#include "tests/game/duel/ArenaWorld.h"
#include "tests/game/duel/DuelWorld.h"
#include "tests/support/Headless.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace keys = game::keys;
using testing_support::ArenaWorld;
using testing_support::DuelWorld;
using testing_support::Headless;

TEST(StoredCounter, AddsAndHoldsAtTheIntegerLimits) {
    struct Case {
        int start;
        long long delta;
        int expected;
    };
    const Case cases[] = {
        {0, 1, 1},
        {-5, 5, 0},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
        {INT_MIN, 1, INT_MIN + 1},
        {INT_MIN, -1, INT_MIN},
        {INT_MIN, LLONG_MAX, INT_MAX},
        {INT_MAX, LLONG_MIN, INT_MIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.delta));
        EXPECT_EQ(game::saturatingAdd(c.start, c.delta), c.expected);
        eng::MemoryStore store;
        store.setInt("Start", c.start);
        EXPECT_EQ(game::addToCounter(store, "Start", c.delta), c.expected);
        EXPECT_EQ(store.getInt("Start"), c.expected);
    }
    eng::MemoryStore store;
    EXPECT_EQ(game::addToCounter(store, "Kills", 2), 2); // absent counts from 0
}

/// One place the game adds to a stored counter: `make` builds its scene and runs its first
/// frames, giving the scene's store and `add`, which does what the player does once the
/// counter has been set.
struct CounterSite {
    const char* name;
    std::string_view key;
    int added; ///< what the site adds from an ordinary value
    std::function<void(int stored, eng::MemoryStore*& store, std::function<void()>& add)> make;
};

/// A menu's lives behaviour with its reward panel, as the menu scene wires it.
struct MenuLives {
    Headless h;
    game::EnergyManager* lives = nullptr;
    MenuLives() {
        h.load([this](eng::Scene& s) {
            lives = &s.create("Lives").add<game::EnergyManager>();
            eng::GameObject& panel = s.create("RewardPanel");
            panel.setActive(false);
            lives->adShowed = &panel;
        });
        h.run(1);
    }
};

TEST(StoredCounter, EveryCounterTheGameAddsToHoldsAtTheLimits) {
    // The worlds live until the end of the test: a site's store belongs to its world.
    std::vector<std::unique_ptr<DuelWorld>> duels;
    std::vector<std::unique_ptr<ArenaWorld>> arenas;
    std::vector<std::unique_ptr<MenuLives>> menus;
    const auto duel = [&](DuelWorld::Options o = {}) -> DuelWorld& {
        duels.push_back(std::make_unique<DuelWorld>(o));
        return *duels.back();
    };
    const CounterSite sites[] = {
        {"a match starts", keys::kStart, 1,
         [&](int stored, eng::MemoryStore*& store, std::function<void()>& add) {
             DuelWorld& w = duel();
             store = &w.store();
             add = [&w, stored] {
                 w.store().setInt(keys::kStart, stored); // read by the first frame's start-up
                 w.run(1);
             };
         }},
        {"an opponent is killed", keys::kKills, 1,
         [&](int, eng::MemoryStore*& store, std::function<void()>& add) {
             arenas.push_back(std::make_unique<ArenaWorld>());
             ArenaWorld& w = *arenas.back();
             game::EnemyAi& ai = w.opponent(eng::Vec3(0, 0, 0));
             w.run(2);
             store = &w.h.store;
             add = [&w, &ai] { ai.onTriggerEnter(*w.rider); };
         }},
        {"the match's kill score at game over", keys::kKills, 3,
         [&](int, eng::MemoryStore*& store, std::function<void()>& add) {
             DuelWorld& w = duel({.withMatch = false});
             w.run(1);
             store = &w.store();
             add = [&w] {
                 w.rider->score = 3;
                 w.rider->isdead = true;
                 w.run(2);
             };
         }},
        {"the match's coins at game over", keys::kTotalCoins, 10,
         [&](int, eng::MemoryStore*& store, std::function<void()>& add) {
             DuelWorld& w = duel({.withMatch = false});
             w.store().setInt(keys::kBestKills, 100); // no new-best bonus on top
             w.run(1);
             store = &w.store();
             add = [&w] {
                 w.rider->coins = 10;
                 w.rider->isdead = true;
                 w.run(2);
             };
         }},
        {"a finished video in the arena", keys::kEnergy, 5,
         [&](int, eng::MemoryStore*& store, std::function<void()>& add) {
             DuelWorld& w = duel();
             w.run(1);
             store = &w.store();
             add = [&w] { w.match->HandleShowResult(eng::VideoResult::Finished); };
         }},
        {"a finished video in the menu", keys::kEnergy, 5,
         [&](int, eng::MemoryStore*& store, std::function<void()>& add) {
             menus.push_back(std::make_unique<MenuLives>());
             MenuLives& m = *menus.back();
             store = &m.h.store;
             add = [&m] { m.lives->HandleShowResult(eng::VideoResult::Finished); };
         }},
        {"a life bought in the arena", keys::kEnergy, 1,
         [&](int, eng::MemoryStore*& store, std::function<void()>& add) {
             DuelWorld& w = duel();
             w.run(1);
             store = &w.store();
             add = [&w] {
                 w.store().setInt(keys::kTotalCoins, 300);
                 w.match->BuyTheEnergy();
             };
         }},
        {"a life bought in the menu", keys::kEnergy, 1,
         [&](int, eng::MemoryStore*& store, std::function<void()>& add) {
             menus.push_back(std::make_unique<MenuLives>());
             MenuLives& m = *menus.back();
             store = &m.h.store;
             add = [&m] {
                 m.h.store.setInt(keys::kTotalCoins, 300);
                 m.lives->BuyTheEnergy();
             };
         }},
    };
    struct Start {
        int stored;
        int expected; ///< -1: stored + the site's addition
    };
    // A life is bought only below 10: at the top nothing is added, and nothing wraps either.
    for (const CounterSite& site : sites) {
        for (const Start start : {Start{INT_MAX, INT_MAX}, Start{INT_MIN, -1}, Start{4, -1}}) {
            SCOPED_TRACE(std::string(site.name) + " from " + std::to_string(start.stored));
            eng::MemoryStore* store = nullptr;
            std::function<void()> add;
            site.make(start.stored, store, add);
            ASSERT_TRUE(store && add);
            store->setInt(site.key, start.stored);
            add();
            const long long expected =
                start.expected == -1 ? static_cast<long long>(start.stored) + site.added : start.expected;
            EXPECT_EQ(store->getInt(site.key), expected);
        }
    }
}

} // namespace
