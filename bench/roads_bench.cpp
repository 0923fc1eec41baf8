// The road workshop: one frame of scene 10 with 200 joined (and paved) road nodes while the
// pointer sweeps over the ground, debug drawing on (its list is built, headless it is not
// drawn); and paving 1,000 road segments (one straight strip each). Target: at most 1 ms of
// simulation per workshop frame on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/store/MemoryStore.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadNode.h"
#include "game/roads/RoadPaver.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/workshop/WorkshopScene.h"

namespace {

struct Workshop {
    eng::MemoryStore store;
    eng::Engine engine{store, 7};
    eng::RecordingGui gui;
    game::roads::RoadNetwork* network = nullptr;

    Workshop() {
        engine.log().setSink({});
        engine.setGui(&gui);
        game::registerGameScenes(engine);
        engine.loadSceneNow(game::kRoadWorkshopScene);
        engine.frame(1.0f / 60.0f);
        network = engine.scene()->find("RoadNetwork")->get<game::roads::RoadNetwork>();
    }
    /// A chain of `n` nodes on a spiral over the ground, each joined to the one before and
    /// paved, as the placement tool joins them.
    void lay(int n) {
        eng::GameObject* previous = nullptr;
        for (int i = 0; i < n; ++i) {
            const float a = 0.35f * static_cast<float>(i), r = 4.0f + 0.17f * static_cast<float>(i);
            eng::GameObject* node = network->CreateNode({r * std::cos(a), 0.05f, r * std::sin(a)});
            if (previous) {
                node->get<game::roads::RoadNode>()->AddConnection(*previous, false);
                network->RaiseRoadModification(nullptr, {previous, node});
            }
            previous = node;
        }
        engine.frame(1.0f / 60.0f); // the strips build
    }
};

void BM_WorkshopFrame200JoinedNodes(benchmark::State& state) {
    Workshop w;
    w.lay(200);
    eng::Input& in = w.engine.input();
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++) * 0.05f;
        in.setMousePosition({640.0f + 400.0f * std::cos(t), 420.0f + 200.0f * std::sin(t)});
        w.engine.frame(1.0f / 60.0f);
    }
    state.counters["nodes"] = static_cast<double>(w.network->nodes.size());
    state.counters["debug_shapes"] = static_cast<double>(w.engine.debugDraw().shapes().size());
}
BENCHMARK(BM_WorkshopFrame200JoinedNodes)->Unit(benchmark::kMicrosecond);

void BM_PaveThousandSegments(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Workshop>();
        state.ResumeTiming();
        w->lay(1001);
        benchmark::DoNotOptimize(w->network->object().get<game::roads::RoadPaver>()->strips().size());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaveThousandSegments)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
