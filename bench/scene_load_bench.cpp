// Scene loads as the player meets them: menu -> endless run -> menu, menu -> each level race
// (its course, racers, HUD and the rival's navigation mesh),
// headless.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/store/MemoryStore.h"
#include "game/scenes/SceneTable.h"

namespace {

void loadAndRunOneFrame(eng::Engine& engine, int index) {
    engine.loadScene(index);
    engine.frame(1.0f / 60.0f); // the load happens at the end of this frame
    engine.frame(1.0f / 60.0f); // the new scene's first frame (start-up steps)
}

void SceneLoad(benchmark::State& state, int from, int to) {
    eng::MemoryStore store;
    eng::Engine engine(store, 1);
    engine.log().setSink({});
    game::registerGameScenes(engine);
    engine.loadSceneNow(from);
    engine.frame(1.0f / 60.0f);
    for (auto _ : state) {
        loadAndRunOneFrame(engine, to);
        state.PauseTiming();
        loadAndRunOneFrame(engine, from);
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(SceneLoad, MenuToEndless, 0, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, EndlessToMenu, 7, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, MenuToLevel1, 0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, MenuToLevel2, 0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, MenuToLevel3, 0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, MenuToLevel4, 0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, MenuToLevel5, 0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, MenuToLevel6, 0, 6)->Unit(benchmark::kMillisecond);

} // namespace
