// The endless run as the autopilot plays it, headless at a fixed 60 frames per second, for
// 30 simulated minutes of scene 7 (a crashed run is reloaded after a second on its
// game-over screen, and the frames go on counting). Reports the median and 99th-percentile
// frame cost over the first and over the thirtieth minute, their ratio, the runs ridden and
// the peak resident memory of the process. A frame's cost is the processor time the thread
// spent on it, so other work on a shared machine does not count; the wall-clock medians are
// reported beside.
//
// A run the autopilot rides ends after a few minutes, so the 30-minute figure above is
// mostly a fresh run. BM_EndlessLongRunFloor shows what a long run's pile costs: the first
// minute of the same seeded run, once as it is and once with the floor of a 30-minute run
// (floor tiles are never removed) already laid behind the start.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/store/MemoryStore.h"
#include "game/autopilot/EndlessAutopilot.h"
#include "engine/core/Scene.h"
#include "game/endless/RunSummary.h"
#include "game/endless/floorspawner.h"
#include "game/scenes/endless/EndlessScene.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

constexpr int kFps = 60;
constexpr int kMinute = 60 * kFps;
constexpr int kMinutes = 30;
constexpr int kGameOverFrames = kFps; // a second on the game-over screen before the reload

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[i];
}

/// Processor time of the calling thread, in microseconds.
double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

/// Scene 7 loaded on a fresh store past the first-run tutorial, ridden by the autopilot.
struct AutopilotRun {
    eng::MemoryStore store;
    eng::Engine engine{store, 20251223};
    eng::RecordingGui gui;
    game::autopilot::EndlessAutopilot autopilot;
    AutopilotRun() {
        store.setInt(game::keys::kBegin1, 1);
        engine.log().setSink({});
        engine.setGui(&gui);
        game::registerGameScenes(engine);
        engine.addInputSource(autopilot);
        engine.loadSceneNow(game::kEndlessScene);
    }
};

void BM_EndlessAutopilot30Minutes(benchmark::State& state) {
    for (auto _ : state) {
        AutopilotRun ride;
        eng::Engine& engine = ride.engine;

        std::vector<double> first, last, firstWall, lastWall;
        for (auto* v : {&first, &last, &firstWall, &lastWall}) v->reserve(kMinute);
        int runs = 1, overFrames = 0;
        using Clock = std::chrono::steady_clock;
        for (int frame = 0; frame < kMinutes * kMinute; ++frame) {
            const auto t0 = Clock::now();
            const double c0 = threadMicros();
            engine.frame(1.0f / kFps);
            const double us = threadMicros() - c0;
            const double wall = std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
            if (frame < kMinute) {
                first.push_back(us);
                firstWall.push_back(wall);
            }
            if (frame >= (kMinutes - 1) * kMinute) {
                last.push_back(us);
                lastWall.push_back(wall);
            }
            if (game::summariseRun(*engine.scene()).over && ++overFrames == kGameOverFrames) {
                engine.loadScene(game::kEndlessScene); // takes effect at the end of the next frame
                overFrames = -1;
                ++runs;
            }
            if (overFrames < 0 && !game::summariseRun(*engine.scene()).over) overFrames = 0;
        }
        const double median1 = percentile(first, 0.5), median30 = percentile(last, 0.5);
        state.counters["median_us_1min"] = median1;
        state.counters["p99_us_1min"] = percentile(first, 0.99);
        state.counters["median_us_30min"] = median30;
        state.counters["p99_us_30min"] = percentile(last, 0.99);
        state.counters["ratio_30_to_1"] = median30 / median1;
        state.counters["wall_median_us_1min"] = percentile(firstWall, 0.5);
        state.counters["wall_median_us_30min"] = percentile(lastWall, 0.5);
        state.counters["runs"] = runs;
        state.counters["peak_rss_mb"] = peakMegabytes();
    }
}
BENCHMARK(BM_EndlessAutopilot30Minutes)->Iterations(1)->Unit(benchmark::kSecond);

/// Floor tiles of a 30-minute run: the rider covers well over 100 km, 50 m a tile.
constexpr int kLongRunFloorTiles = 3000;

/// Lays `count` floor tiles behind the start before the first frame, so they are older
/// than everything the run makes, as in a long run.
std::vector<eng::ObjectRef> layFloorBehind(eng::Scene& scene, int count) {
    eng::GameObject* spawnerObject = scene.find("FloorSpawner");
    auto* floor = spawnerObject ? spawnerObject->get<game::floorspawner>() : nullptr;
    if (!floor || count == 0) return {};
    const float next = floor->spawnx;
    floor->spawnx = -floor->tilelenght * static_cast<float>(count);
    for (int i = 0; i < count; ++i) floor->spawntile(); // one template: no random draw
    floor->spawnx = next;
    return {floor->activetiles.begin(), floor->activetiles.end()};
}

/// Lists the laid tiles first among the floor's tiles again (its start-up began a new list).
void listFloorBehind(eng::Scene& scene, const std::vector<eng::ObjectRef>& tiles) {
    if (tiles.empty()) return;
    auto& listed = scene.find("FloorSpawner")->get<game::floorspawner>()->activetiles;
    listed.insert(listed.begin(), tiles.begin(), tiles.end());
}

void BM_EndlessLongRunFloor(benchmark::State& state) {
    const int piled = static_cast<int>(state.range(0));
    for (auto _ : state) {
        AutopilotRun ride;
        eng::Engine& engine = ride.engine;
        const std::vector<eng::ObjectRef> laid = layFloorBehind(*engine.scene(), piled);
        engine.frame(1.0f / kFps); // start-up: the spawners lay their first tiles
        listFloorBehind(*engine.scene(), laid);
        std::vector<double> costs;
        costs.reserve(kMinute);
        for (int frame = 0; frame < kMinute; ++frame) {
            const double c0 = threadMicros();
            engine.frame(1.0f / kFps);
            costs.push_back(threadMicros() - c0);
        }
        const game::RunSummary run = game::summariseRun(*engine.scene());
        state.counters["median_us"] = percentile(costs, 0.5);
        state.counters["p99_us"] = percentile(costs, 0.99);
        state.counters["objects"] = static_cast<double>(engine.scene()->objectCount());
        state.counters["distance_m"] = run.distance; // the same ride with or without the pile
    }
}
BENCHMARK(BM_EndlessLongRunFloor)->Arg(0)->Arg(kLongRunFloorTiles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
