// Navigation: building the walkable mesh of an arena and of a long level strip, and the
// per-frame cost of agents walking on them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/store/MemoryStore.h"

namespace {

using eng::NavGeometry;
using eng::NavSurface;
using eng::Vec3;

/// A flat floor of `width` x `length` (top at y = 0, from z = 0) with `blocks` boxes on it.
NavGeometry ground(float width, float length, int blocks, float blockSize) {
    NavGeometry g;
    g.addBox(eng::Mat4(1.0f), Vec3(0, -0.5f, length * 0.5f), Vec3(width, 1, length), NavSurface::Walkable);
    eng::Random rnd(3);
    for (int i = 0; i < blocks; ++i) {
        const Vec3 at(rnd.range(-width * 0.4f, width * 0.4f), 1.5f, rnd.range(length * 0.02f, length * 0.98f));
        g.addBox(eng::Mat4(1.0f), at, Vec3(blockSize, 3, blockSize), NavSurface::Obstacle);
    }
    return g;
}

NavGeometry arena() { return ground(240, 240, 20, 8); }
NavGeometry strip() { return ground(14, 2000, 60, 2); }

void BM_NavBuildArena240With20Blocks(benchmark::State& state) {
    const NavGeometry g = arena();
    for (auto _ : state) {
        eng::NavigationWorld w;
        benchmark::DoNotOptimize(w.build(g));
    }
}
BENCHMARK(BM_NavBuildArena240With20Blocks)->Unit(benchmark::kMillisecond);

void BM_NavBuildStrip2000(benchmark::State& state) {
    const NavGeometry g = strip();
    for (auto _ : state) {
        eng::NavigationWorld w;
        benchmark::DoNotOptimize(w.build(g));
    }
}
BENCHMARK(BM_NavBuildStrip2000)->Unit(benchmark::kMillisecond);

/// One navigation step of four agents sent to random points whenever they arrive; the
/// replanning is part of the cost. Arg 0: arena, 1: strip.
void BM_NavStepFourAgents(benchmark::State& state) {
    const bool onStrip = state.range(0) == 1;
    eng::MemoryStore store;
    eng::Engine engine(store);
    engine.registerScene(0, "nav", [](eng::Scene&) {});
    engine.loadSceneNow(0);
    eng::Scene& scene = *engine.scene();
    const float width = onStrip ? 14.0f : 240.0f, length = onStrip ? 2000.0f : 240.0f;
    if (!scene.navigation().build(onStrip ? strip() : arena())) state.SkipWithError("no navigation mesh");
    eng::Random rnd(5);
    auto somewhere = [&] { return Vec3(rnd.range(-width * 0.45f, width * 0.45f), 0, rnd.range(1.0f, length - 1)); };
    std::vector<eng::NavAgent*> agents;
    for (int i = 0; i < 4; ++i) {
        eng::GameObject& o = scene.create("agent");
        o.transform().setPosition(somewhere());
        auto& a = o.add<eng::NavAgent>();
        a.speed = onStrip ? 45.0f : 25.0f;
        a.acceleration = 60.0f;
        agents.push_back(&a);
    }
    for (auto _ : state) {
        for (eng::NavAgent* a : agents)
            if (!a->pathPending() && a->remainingDistance() < 0.3f) a->setDestination(somewhere());
        scene.navigation().step(1.0f / 60.0f);
    }
    state.counters["per_agent"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 4.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_NavStepFourAgents)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
