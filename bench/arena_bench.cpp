// The arena frame headless at a fixed 60 frames per second, with every trail full (the
// rider's and the opponents'): 10 s paused (time scale 0: every trail piles its 300
// segments at one point) and then 10 s riding, the rider holding the right button (it
// circles clear of the blocks, so the frames measured are the game's, not its end screen). Reports the median and
// 99th-percentile frame cost of each phase (processor time of the thread), the trails and
// segments alive, and the broadphase pairs while paused; the same riding under the arena
// autopilot (whose look-ahead sweeps cost more than the game); and beside them the endless
// run under its autopilot over the same length, for comparison on the same machine.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "engine/components/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/MemoryStore.h"
#include "game/autopilot/ArenaAutopilot.h"
#include "game/autopilot/EndlessAutopilot.h"
#include "game/autopilot/ButtonHands.h"
#include "game/duel/DuelMov.h"
#include "game/duel/TheTrail.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

constexpr int kFps = 60;
constexpr int kPhase = 10 * kFps;

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

/// Runs `frames` frames and returns each one's cost in microseconds.
std::vector<double> timed(eng::Engine& engine, int frames) {
    std::vector<double> out;
    out.reserve(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const double t0 = threadMicros();
        engine.frame(1.0f / kFps);
        out.push_back(threadMicros() - t0);
    }
    return out;
}

struct Game {
    eng::MemoryStore store;
    eng::Engine engine{store, 20251225};
    eng::RecordingGui gui;
    explicit Game(int scene, eng::InputSource& pilot) {
        store.setInt(game::keys::kBegin1, 1); // past the first-run tutorial, which set "steer"
        store.setFloat(game::keys::kSteer, 2.0f);
        engine.log().setSink({});
        engine.setGui(&gui);
        game::registerGameScenes(engine);
        engine.addInputSource(pilot);
        engine.loadSceneNow(scene);
    }
};

/// Holds the right steering button from the second frame on.
struct HoldRight : eng::InputSource {
    game::autopilot::HeldButton right{"RightButton"};
    void poll(eng::Engine& engine) override {
        if (engine.scene() && engine.time().frameCount > 1) right.set(*engine.scene(), true);
    }
};

void fillTrails(eng::Engine& engine) {
    for (std::size_t i = 0; i < game::TheTrail::kMaxSegments + 30; ++i) engine.frame(1.0f / kFps);
}

void countTrails(benchmark::State& state, const eng::Scene& scene) {
    std::size_t trails = 0, segments = 0;
    for (const game::TheTrail* t : scene.all<game::TheTrail>()) {
        ++trails;
        segments += t->size();
    }
    state.counters["trails"] = static_cast<double>(trails);
    state.counters["segments"] = static_cast<double>(segments);
}

bool riderOut(const eng::Scene& scene) {
    const eng::GameObject* rider = scene.findWithTag("Player");
    return !rider || rider->get<game::DuelMov>()->isdead;
}

void BM_ArenaPausedThenRidingWithFullTrails(benchmark::State& state) {
    for (auto _ : state) {
        HoldRight steering;
        Game g(game::kArenaScene, steering);
        fillTrails(g.engine);
        countTrails(state, *g.engine.scene());
        game::autopilot::tap(*g.engine.scene(), "PauseButton");
        const std::vector<double> paused = timed(g.engine, kPhase);
        state.counters["paused_pairs"] = static_cast<double>(g.engine.scene()->physics().stats().pairs);
        game::autopilot::tap(*g.engine.scene(), "ResumeButton");
        const std::vector<double> riding = timed(g.engine, kPhase);
        state.counters["paused_median_us"] = percentile(paused, 0.5);
        state.counters["paused_p99_us"] = percentile(paused, 0.99);
        state.counters["riding_median_us"] = percentile(riding, 0.5);
        state.counters["riding_p99_us"] = percentile(riding, 0.99);
        state.counters["rider_out"] = riderOut(*g.engine.scene()) ? 1.0 : 0.0;
    }
}
BENCHMARK(BM_ArenaPausedThenRidingWithFullTrails)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ArenaRidingUnderTheAutopilot(benchmark::State& state) {
    for (auto _ : state) {
        game::autopilot::ArenaAutopilot pilot;
        Game g(game::kArenaScene, pilot);
        fillTrails(g.engine);
        const std::vector<double> riding = timed(g.engine, kPhase);
        state.counters["riding_median_us"] = percentile(riding, 0.5);
        state.counters["riding_p99_us"] = percentile(riding, 0.99);
        state.counters["rider_out"] = riderOut(*g.engine.scene()) ? 1.0 : 0.0;
    }
}
BENCHMARK(BM_ArenaRidingUnderTheAutopilot)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EndlessRidingForComparison(benchmark::State& state) {
    for (auto _ : state) {
        game::autopilot::EndlessAutopilot pilot;
        Game g(game::kEndlessScene, pilot);
        g.engine.frame(1.0f / kFps);
        const std::vector<double> riding = timed(g.engine, 2 * kPhase);
        state.counters["riding_median_us"] = percentile(riding, 0.5);
        state.counters["riding_p99_us"] = percentile(riding, 0.99);
    }
}
BENCHMARK(BM_EndlessRidingForComparison)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
