// One endless run, as a headless run of scene 7 rides it (a fresh save, the mode's own
// pilot and watch, the seed given), from its start to its crash: how a frame's cost moves
// with the distance ridden. Reports, per seed, the mean and median frame cost of the first
// minute, of the frames after it and of the frames past 10 km, and their ratios to the
// first minute's; the frames past 10 km without the magnet on (which draws every coin of
// the track at once), and the objects active at the first minute and at 10 km (the track
// gets denser with distance), and the still broadphase tree's deepest (read once a minute).
// A frame's cost is the processor time the thread spent on it, so other
// work on a shared machine does not count.
//   build/bench/benchmarks --benchmark_filter=EndlessOneRun
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/MemoryStore.h"
#include "game/endless/RunSummary.h"
#include "game/scenes/ModeTable.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

constexpr int kFps = 60;
constexpr long long kMinute = 60LL * kFps;
constexpr int kFarMetres = 10000;

double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double mean(const std::vector<double>& v) {
    return v.empty() ? 0.0 : std::accumulate(v.begin(), v.end(), 0.0) / static_cast<double>(v.size());
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

/// Objects active in the scene (what its frame updates, draws or collides).
std::size_t activeObjects(const eng::Scene& scene) {
    std::size_t n = 0;
    for (const auto& o : scene.objects()) n += o->activeInHierarchy() ? 1 : 0;
    return n;
}

void BM_EndlessOneRun(benchmark::State& state) {
    const auto seed = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        eng::MemoryStore store;
        eng::Engine engine(store, seed);
        engine.log().setSink({});
        eng::RecordingGui gui;
        engine.setGui(&gui);
        game::registerGameScenes(engine);
        const game::Mode& mode = *game::modeOf(game::kEndlessScene);
        const std::unique_ptr<eng::InputSource> pilot = mode.pilot(false);
        engine.addInputSource(*pilot);
        engine.loadSceneNow(game::kEndlessScene);
        const std::unique_ptr<game::RunWatch> watch = mode.watch();

        std::vector<double> first, after, far, farNoMagnet;
        std::size_t active = 0, farActive = 0;
        int deepest = 0; // the still broadphase tree's depth, at its worst over the run
        for (long long frame = 0; frame < mode.headlessFrames && !watch->over(); ++frame) {
            const double c0 = threadMicros();
            engine.frame(1.0f / kFps);
            const double us = threadMicros() - c0;
            watch->observe(*engine.scene());
            (frame < kMinute ? first : after).push_back(us);
            if (frame == kMinute) active = activeObjects(*engine.scene());
            if (frame % kMinute == 0) deepest = std::max(deepest, engine.scene()->physics().stats().stillTreeDepth);
            if (game::summariseRun(*engine.scene()).distance <= kFarMetres) continue;
            far.push_back(us);
            if (store.getInt(game::keys::kMagnet) != 1) farNoMagnet.push_back(us);
            if (far.size() == 1) farActive = activeObjects(*engine.scene());
        }
        const game::RunSummary run = game::summariseRun(*engine.scene());
        engine.removeInputSource(*pilot);
        engine.setGui(nullptr);
        const double firstMean = mean(first), firstMedian = median(first);
        state.counters["distance_m"] = run.distance;
        state.counters["coins"] = run.coins;
        state.counters["first_min_mean_us"] = firstMean;
        state.counters["after_mean_us"] = mean(after);
        state.counters["after_over_first"] = mean(after) / firstMean;
        state.counters["after_median_over_first"] = median(after) / firstMedian;
        state.counters["far_frames"] = static_cast<double>(far.size());
        state.counters["far_over_first"] = far.empty() ? 0.0 : mean(far) / firstMean;
        state.counters["far_median_over_first"] = far.empty() ? 0.0 : median(far) / firstMedian;
        state.counters["far_no_magnet_over_first"] = farNoMagnet.empty() ? 0.0 : mean(farNoMagnet) / firstMean;
        state.counters["active_at_1min"] = static_cast<double>(active);
        state.counters["active_at_10km"] = static_cast<double>(farActive);
        state.counters["still_tree_depth_max"] = deepest;
    }
}
BENCHMARK(BM_EndlessOneRun)->DenseRange(1, 8)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
