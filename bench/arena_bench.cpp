// The arena frame headless at a fixed 60 frames per second, with every trail full (the
// rider's and the opponents'): 10 s paused (time scale 0: every trail piles its 300
// segments at one point) and then 10 s riding under the arena autopilot. Reports the median and
// 99th-percentile frame cost of each phase (processor time of the thread, the autopilot's
// own share taken out and reported beside), the trails and segments alive, and the
// broadphase pairs while paused; and the endless run under its autopilot, measured the same
// way over the same length, for comparison on the same machine.
//
// Under callgrind (`--collect-atstart=no`), only the measured riding frames are counted,
// the autopilot's share left out: bench/arena_misses.sh turns that into instructions and
// cache misses a frame.
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define ARENA_BENCH_TOGGLE_COUNTING() CALLGRIND_TOGGLE_COLLECT
#else
#define ARENA_BENCH_TOGGLE_COUNTING() ((void)0)
#endif

#include <time.h>

#include <algorithm>
#include <vector>

#include "engine/components/Button.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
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

/// An autopilot whose own time is kept apart: the frames measured are the game's, the
/// autopilot's look-ahead (its sweeps cost more than the game) is reported beside.
struct TimedPilot : eng::InputSource {
    eng::InputSource& pilot;
    double lastMicros = 0.0;
    bool counting = false; ///< the frames run now are counted under callgrind
    explicit TimedPilot(eng::InputSource& p) : pilot(p) {}
    void poll(eng::Engine& engine) override {
        if (counting) ARENA_BENCH_TOGGLE_COUNTING();
        const double t0 = threadMicros();
        pilot.poll(engine);
        lastMicros = threadMicros() - t0;
        if (counting) ARENA_BENCH_TOGGLE_COUNTING();
    }
};

/// Frame costs of the game alone (the pilot's share taken out), and of the pilot.
struct Costs {
    std::vector<double> game, pilot;
};

/// `counted`: the frames are the ones callgrind counts.
Costs timedWithout(eng::Engine& engine, TimedPilot& pilot, int frames, bool counted) {
    Costs c;
    pilot.counting = counted;
    if (counted) ARENA_BENCH_TOGGLE_COUNTING();
    for (int i = 0; i < frames; ++i) {
        const double t0 = threadMicros();
        engine.frame(1.0f / kFps);
        const double total = threadMicros() - t0;
        c.game.push_back(total - pilot.lastMicros);
        c.pilot.push_back(pilot.lastMicros);
    }
    if (counted) ARENA_BENCH_TOGGLE_COUNTING();
    pilot.counting = false;
    return c;
}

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
        game::autopilot::ArenaAutopilot arena;
        TimedPilot pilot(arena);
        Game g(game::kArenaScene, pilot);
        fillTrails(g.engine);
        countTrails(state, *g.engine.scene());
        game::autopilot::tap(*g.engine.scene(), "PauseButton");
        const Costs paused = timedWithout(g.engine, pilot, kPhase, false);
        state.counters["paused_pairs"] = static_cast<double>(g.engine.scene()->physics().stats().pairs);
        game::autopilot::tap(*g.engine.scene(), "ResumeButton");
        const Costs riding = timedWithout(g.engine, pilot, kPhase, true);
        state.counters["paused_median_us"] = percentile(paused.game, 0.5);
        state.counters["paused_p99_us"] = percentile(paused.game, 0.99);
        state.counters["riding_median_us"] = percentile(riding.game, 0.5);
        state.counters["riding_p99_us"] = percentile(riding.game, 0.99);
        state.counters["pilot_median_us"] = percentile(riding.pilot, 0.5);
        state.counters["rider_out"] = riderOut(*g.engine.scene()) ? 1.0 : 0.0;
    }
}
BENCHMARK(BM_ArenaPausedThenRidingWithFullTrails)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EndlessRidingForComparison(benchmark::State& state) {
    for (auto _ : state) {
        game::autopilot::EndlessAutopilot endless;
        TimedPilot pilot(endless);
        Game g(game::kEndlessScene, pilot);
        g.engine.frame(1.0f / kFps);
        const Costs riding = timedWithout(g.engine, pilot, 2 * kPhase, true);
        state.counters["riding_median_us"] = percentile(riding.game, 0.5);
        state.counters["riding_p99_us"] = percentile(riding.game, 0.99);
        state.counters["pilot_median_us"] = percentile(riding.pilot, 0.5);
    }
}
BENCHMARK(BM_EndlessRidingForComparison)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
