// The first stretch of a run eases a new player in: with nobody steering, a run on either
// endless variant rides past the first 500 m on every seed, and the first tiles carry fewer
// hazards than the ones laid further on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/store/MemoryStore.h"
#include "game/endless/RunSummary.h"
#include "game/endless/CollectableSpawner.h"
#include "game/scenes/endless/Variant.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

/// The distance a run reaches with no input at all (tutorial already seen).
int noInputDistance(int scene, std::uint64_t seed) {
    eng::MemoryStore store;
    store.setInt(game::keys::kBegin1, 1);
    eng::Engine engine(store, seed);
    engine.log().setSink({});
    eng::RecordingGui gui;
    engine.setGui(&gui);
    game::registerGameScenes(engine);
    engine.loadSceneNow(scene);
    for (int i = 0; i < 60 * 120; ++i) {
        engine.frame(1.0f / 60.0f);
        const game::RunSummary run = game::summariseRun(*engine.scene());
        if (run.over) return run.distance;
    }
    return game::summariseRun(*engine.scene()).distance;
}

TEST(FirstStretch, NoInputRunsPassTheFirst500Metres) {
    for (int scene : {game::kEndlessScene, game::kEndlessNightScene}) {
        int sum = 0, least = 1 << 30;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const int d = noInputDistance(scene, seed);
            sum += d;
            least = std::min(least, d);
            EXPECT_GT(d, 500) << "scene " << scene << " seed " << seed;
        }
        std::printf("scene %d: no-input distance over seeds 1..20: mean %d m, least %d m\n", scene, sum / 20, least);
    }
}

/// Items that block a lane.
int hazards(const game::scenes::endless::TileSpec& tile) { return static_cast<int>(openLanesByRow(tile, {}).size()); }

TEST(FirstStretch, TilesOfTheFirstBandCarryFewerHazardRowsThanTheRest) {
    namespace es = game::scenes::endless;
    for (const es::Variant& v : {es::desertSunset(), es::neonNight()}) {
        const auto& tiles = v.layout.tiles;
        const game::TemplateSlice first = game::sliceOf(game::difficultyBand(500.0f), static_cast<int>(tiles.size()));
        int firstRows = 0, laterRows = 0;
        for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
            (i <= first.hi ? firstRows : laterRows) += hazards(tiles[static_cast<std::size_t>(i)]);
        const double firstMean = double(firstRows) / (first.hi + 1);
        const double laterMean = double(laterRows) / (static_cast<int>(tiles.size()) - first.hi - 1);
        EXPECT_LT(firstMean, laterMean) << v.palette.name;
        for (int i = 0; i <= first.hi; ++i)
            for (const es::RowGap& row : openLanesByRow(tiles[static_cast<std::size_t>(i)], v.layout.trainLanes))
                EXPECT_NE(std::find(row.openLanes.begin(), row.openLanes.end(), v.layout.startLane),
                          row.openLanes.end())
                    << v.palette.name << ": tile " << tiles[static_cast<std::size_t>(i)].name
                    << " blocks the start lane";
    }
}

} // namespace
