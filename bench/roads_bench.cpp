// The road workshop: one frame of scene 10 with N curved roads laid (each through three
// nodes, paved, kept in the store) while the pointer sweeps over the ground and a road is
// in progress (its preview drawn); and paving 1,000 straight roads. Targets: at most 1 ms
// of simulation per workshop frame with 200 curved roads on one core, and the frame with
// 3,000 roads within 2x the frame with 200.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/store/MemoryStore.h"
#include "game/roads/ItemPlacer.h"
#include "game/roads/RoadNetwork.h"
#include "game/roads/RoadNode.h"
#include "game/roads/RoadPaver.h"
#include "game/scenes/SceneTable.h"
#include "game/scenes/workshop/WorkshopScene.h"

namespace {

using game::roads::RoadKind;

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
    /// `n` roads of `kind`, one after the other as a player lays them: each starts where the
    /// last ended and wanders 4 to 10 m a node over the part of the ground the camera sees,
    /// joined as the placement tool joins them, then paved and kept.
    void lay(int n, RoadKind kind) {
        eng::Random& random = engine.random();
        eng::GameObject* last = network->CreateNode({0.0f, 0.05f, 0.0f});
        float heading = 0.0f;
        for (int i = 0; i < n; ++i) {
            game::roads::RoadModificationArgs e{last, nullptr, {last}, kind};
            for (int k = 0; k < game::roads::ItemPlacer::NodesPerRoad(kind) - 1; ++k) {
                heading += random.range(-1.0f, 1.0f);
                eng::Vec3 at = e.through.back()->transform().position() +
                               random.range(4.0f, 10.0f) * eng::Vec3(std::sin(heading), 0.0f, std::cos(heading));
                if (std::abs(at.x) > 24.0f || at.z < -12.0f || at.z > 24.0f) {
                    at = {random.range(-20.0f, 20.0f), 0.05f, random.range(-8.0f, 20.0f)};
                    heading = random.range(-3.0f, 3.0f);
                }
                eng::GameObject* node = network->CreateNode(at);
                node->get<game::roads::RoadNode>()->AddConnection(*e.through.back(), false);
                e.through.emplace_back(node);
            }
            e.end = e.through.back();
            last = e.end.get();
            network->RaiseRoadModification(nullptr, e);
        }
        engine.frame(1.0f / 60.0f); // the strips build, the network is kept
    }
};

void BM_WorkshopFrameCurvedRoads(benchmark::State& state) {
    Workshop w;
    w.lay(static_cast<int>(state.range(0)), RoadKind::Curve);
    eng::Input& in = w.engine.input();
    // A road in progress, so that the preview is drawn every frame.
    auto* placer = w.engine.scene()->find("ItemPlacer")->get<game::roads::ItemPlacer>();
    placer->SetMode("Curved!");
    in.setMousePosition({640.0f, 420.0f});
    in.setMouseButton(0, true);
    w.engine.frame(1.0f / 60.0f);
    in.setMouseButton(0, false);
    int frame = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(frame++) * 0.05f;
        in.setMousePosition({640.0f + 400.0f * std::cos(t), 420.0f + 200.0f * std::sin(t)});
        w.engine.frame(1.0f / 60.0f);
    }
    state.counters["roads"] = static_cast<double>(w.network->object().get<game::roads::RoadPaver>()->roads().size());
    state.counters["objects"] = static_cast<double>(w.engine.scene()->objectCount());
    state.counters["debug_shapes"] = static_cast<double>(w.engine.debugDraw().shapes().size());
}
BENCHMARK(BM_WorkshopFrameCurvedRoads)->Arg(200)->Arg(3000)->Unit(benchmark::kMicrosecond);

void BM_PaveThousandSegments(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<Workshop>();
        state.ResumeTiming();
        w->lay(1000, RoadKind::Straight);
        benchmark::DoNotOptimize(w->network->object().get<game::roads::RoadPaver>()->roads().size());
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PaveThousandSegments)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
