// A run recorded as the autopilot rides it and ridden again from its recording, through
// the recording's bytes, follows the very same way frame by frame: the level race, the
// endless run and the arena, from a first launch and from a save past the tutorials.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/components/Button.h"
#include "engine/components/Slider.h"
#include "engine/core/ButtonNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceServices.h"
#include "engine/store/MemoryStore.h"
#include "game/replay/BestRunKeeper.h"
#include "game/replay/BestRuns.h"
#include "game/replay/Ghosts.h"
#include "game/replay/RunMode.h"
#include "game/replay/RunPlayer.h"
#include "game/replay/RunRecorder.h"
#include "game/scenes/ModeTable.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

namespace keys = game::keys;
using game::replay::Recording;

constexpr int kFrames = 900; // 15 s: past the count-downs, the tutorial and a good deal of riding

/// One headless launch of the game on a save in memory; the player's x and z every frame.
struct World {
    eng::MemoryStore store;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::DeviceServices> services;
    std::vector<std::unique_ptr<eng::InputSource>> pilots;

    void open(std::uint64_t seed) {
        engine = std::make_unique<eng::Engine>(store, seed);
        engine->log().setSink({});
        services = std::make_unique<eng::DeviceServices>(*engine, eng::DeviceConfig{}, true);
        game::registerGameScenes(*engine);
    }
    /// The pilots of the modes of these scenes, as a headless run has them.
    void addPilots(std::initializer_list<int> scenes) {
        for (int scene : scenes) {
            if (!game::modeOf(scene)->pilot) continue;
            pilots.push_back(game::modeOf(scene)->pilot(false));
            engine->addInputSource(*pilots.back());
        }
    }
    /// The recording rides from the next load on, as --replay has it.
    void replay(game::replay::RunPlayer& player) {
        engine->addInputSource(player);
        engine->addSceneLoadedHook([&player](eng::Scene& s) { player.attach(s); });
    }
    /// Taps on named buttons during a ride: {frame, button}, in frame order.
    using Taps = std::vector<std::pair<int, std::string>>;
    std::vector<float> ride(int scene, int frames = kFrames, const Taps& taps = {}) {
        EXPECT_TRUE(engine->loadSceneNow(scene));
        std::vector<float> way;
        auto tap = taps.begin();
        for (int i = 0; i < frames; ++i) {
            for (; tap != taps.end() && tap->first == i; ++tap) tapNow(tap->second);
            engine->frame(1.0f / 60.0f);
            const eng::GameObject* p = engine->scene()->findWithTag("Player");
            way.push_back(p ? p->transform().position().x : -999.0f);
            way.push_back(p ? p->transform().position().z : -999.0f);
        }
        return way;
    }
    /// Taps a button as a click does, or drags a slider ("NAME=VALUE"), between frames.
    void tapNow(const std::string& button) {
        if (const auto move = game::replay::sliderMove(button)) {
            eng::GameObject* o = engine->scene()->find(move->slider);
            ASSERT_TRUE(o) << move->slider;
            o->get<eng::Slider>()->value = move->value;
            return;
        }
        eng::GameObject* o = engine->scene()->find(button);
        ASSERT_TRUE(o) << button;
        o->get<eng::Button>()->tap();
    }
    ~World() {
        engine.reset();
        services.reset();
    }
};

struct Case {
    int scene;
    std::uint64_t seed;
    bool pastTutorials; ///< the save has seen the tutorials and steers by tilt
};

TEST(Replay, ARecordedRunRidesTheSameWayAgain) {
    const std::vector<Case> cases = {{3, 2, false},
                                     {game::kEndlessScene, 1, false},
                                     {game::kEndlessNightScene, 4, true},
                                     {game::kArenaScene, 3, false},
                                     {game::kArenaScene, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene) + " seed " + std::to_string(c.seed));
        World live;
        if (c.pastTutorials) {
            live.store.setInt(keys::kBegin1, 1);
            live.store.setInt(keys::kDuelRules, 1);
            live.store.setInt(keys::kControls, 1);
            live.store.setFloat(keys::kBestScore, 12345.5f);
        }
        live.open(c.seed);
        live.addPilots({c.scene});
        game::replay::BestRunKeeper keeper(*live.engine, "test", c.seed);
        live.engine->addInputSource(keeper);
        const std::vector<float> rode = live.ride(c.scene);
        ASSERT_TRUE(keeper.run());
        const std::vector<std::uint8_t> bytes = game::replay::encode(keeper.run()->recording());
        const game::replay::ReadResult read = game::replay::decode(bytes, "test");
        ASSERT_TRUE(read.recording) << read.error;
        const Recording& r = *read.recording;
        EXPECT_EQ(r.frames, static_cast<std::uint32_t>(kFrames)); // counted by the scene's frames
        EXPECT_FALSE(r.changes.empty());

        World again;
        game::replay::restoreStartValues(again.store, r.values);
        again.open(r.run.seed + 1); // the random source is put where the run found it
        again.engine->random().restore(r.random);
        game::replay::RunPlayer player(r);
        again.replay(player);
        EXPECT_EQ(again.ride(r.run.scene), rode);
    }
}

TEST(Replay, AFinishedRaceIsKeptAsTheLevelsBestAndRidesAgain) {
    World live;
    live.open(3);
    live.addPilots({game::kMenuScene, 2});
    game::replay::BestRunKeeper keeper(*live.engine, "test", 3);
    live.engine->addInputSource(keeper);
    live.engine->loadSceneNow(game::kMenuScene); // a race begun after another scene
    live.engine->frame(1.0f / 60.0f);
    const std::vector<float> rode = live.ride(2, 1500); // level 2 is won well inside 25 s
    keeper.lastLook(*live.engine);
    const auto best = game::replay::bestRun(live.store, "level2", "test");
    ASSERT_TRUE(best);
    EXPECT_GT(best->figure, 5.0);

    World again;
    game::replay::restoreStartValues(again.store, best->recording.values);
    again.open(99);
    again.engine->random().restore(best->recording.random);
    game::replay::RunPlayer player(best->recording);
    again.replay(player);
    const std::vector<float> replayed = again.ride(2, static_cast<int>(best->recording.frames));
    ASSERT_LE(replayed.size(), rode.size());
    EXPECT_TRUE(std::equal(replayed.begin(), replayed.end(), rode.begin()));
}

/// Races level 2 after a first finish kept its best run: with ghosts shown, also the ghost's
/// place every frame (none when it is not there).
struct GhostRace {
    std::vector<float> rode;
    std::vector<float> ghost;
};

GhostRace raceWithBest(const std::vector<std::string>& bestRows, bool ghostsOff, int frames) {
    World w;
    w.store.setRows(game::replay::kBestRunsTable, bestRows);
    if (ghostsOff) w.store.setInt(keys::kGhostsOff, 1);
    w.open(5);
    w.addPilots({2});
    game::replay::showGhosts(*w.engine, "test");
    GhostRace race;
    EXPECT_TRUE(w.engine->loadSceneNow(2));
    for (int i = 0; i < frames; ++i) {
        w.engine->frame(1.0f / 60.0f);
        const eng::GameObject* p = w.engine->scene()->findWithTag("Player");
        race.rode.push_back(p->transform().position().x);
        race.rode.push_back(p->transform().position().z);
        if (const eng::GameObject* g = w.engine->scene()->find("Ghost")) {
            race.ghost.push_back(g->transform().position().x);
            race.ghost.push_back(g->transform().position().z);
        }
    }
    return race;
}

TEST(Ghost, TheBestRunRidesBesideTheRaceWhereItRodeAndChangesNothingOfIt) {
    World first;
    first.open(3);
    first.addPilots({2});
    game::replay::BestRunKeeper keeper(*first.engine, "test", 3);
    first.engine->addInputSource(keeper);
    const std::vector<float> best = first.ride(2, 1400); // won inside 25 s
    keeper.lastLook(*first.engine);
    const std::vector<std::string> rows = first.store.getRows(game::replay::kBestRunsTable);
    ASSERT_EQ(rows.size(), 1u);

    constexpr int kRaceFrames = 1100; // short of the finish: the pilot stays in the race
    const GhostRace shown = raceWithBest(rows, false, kRaceFrames);
    const GhostRace hidden = raceWithBest(rows, true, kRaceFrames);
    EXPECT_EQ(shown.rode, hidden.rode); // the same race, ghost or none
    EXPECT_TRUE(hidden.ghost.empty());
    ASSERT_EQ(shown.ghost.size(), shown.rode.size());
    EXPECT_NE(shown.ghost, shown.rode); // another seed: the ghost rides its own race
    for (std::size_t i = 0; i < shown.ghost.size(); ++i)
        ASSERT_NEAR(shown.ghost[i], best[i], 1e-3f) << "frame " << i / 2; // frame by frame where the best rode
}

TEST(Replay, PausesRewindsAndSliderMovesRideAgainAsTheyCame) {
    namespace b = eng::buttons;
    struct PausedCase {
        int scene;
        World::Taps taps;
    };
    const std::vector<PausedCase> cases = {
        {3, {{250, b::kPause}, {370, b::kResume}}},
        {game::kEndlessScene, {{200, b::kPause}, {260, b::kResume}, {420, b::kRewind}}},
        {game::kArenaScene,
         {{400, b::kPause}, {430, game::replay::sliderTap("SensitivitySlider", 3.7f)}, {470, b::kResume}}},
    };
    for (const PausedCase& c : cases) {
        SCOPED_TRACE("scene " + std::to_string(c.scene));
        World live;
        live.store.setInt(keys::kBegin1, 1);
        live.store.setInt(keys::kDuelRules, 1);
        live.open(7);
        live.addPilots({c.scene});
        game::replay::BestRunKeeper keeper(*live.engine, "test", 7);
        live.engine->addInputSource(keeper);
        const std::vector<float> rode = live.ride(c.scene, kFrames, c.taps);
        const Recording r = keeper.run()->recording();
        ASSERT_EQ(r.taps.size(), c.taps.size());

        World again;
        game::replay::restoreStartValues(again.store, r.values);
        again.open(1);
        again.engine->random().restore(r.random);
        game::replay::RunPlayer player(r);
        again.replay(player);
        EXPECT_EQ(again.ride(r.run.scene), rode);
    }
}

TEST(Ghost, ABestRunPausedMidwayKeepsToTheRaceClock) {
    constexpr int kPausedAt = 200, kResumedAt = 320; // taps before these frames
    World first;
    first.open(3);
    first.addPilots({2});
    game::replay::BestRunKeeper keeper(*first.engine, "test", 3);
    first.engine->addInputSource(keeper);
    const std::vector<float> best =
        first.ride(2, 1600, {{kPausedAt, eng::buttons::kPause}, {kResumedAt, eng::buttons::kResume}});
    keeper.lastLook(*first.engine);
    const std::vector<std::string> rows = first.store.getRows(game::replay::kBestRunsTable);
    ASSERT_EQ(rows.size(), 1u) << "the paused race was finished and kept";

    const GhostRace race = raceWithBest(rows, false, 1000); // raced without a pause
    ASSERT_EQ(race.ghost.size(), race.rode.size());
    const int paused = kResumedAt - kPausedAt; // frames in which the best run's clock stood
    for (int i = 0; i < 1000; ++i) {
        const int then = i < kPausedAt ? i : i + paused; // where the best run was at this race time
        ASSERT_NEAR(race.ghost[2 * i], best[2 * then], 1e-3f) << "frame " << i;
        ASSERT_NEAR(race.ghost[2 * i + 1], best[2 * then + 1], 1e-3f) << "frame " << i;
    }
}

} // namespace
