// Renderer cost per frame at 1280 x 720 on the showcase scene (a stand-in endless run),
// each frame finished with glFinish. Counters give draw calls, triangles and instances.
// NITRO_RENDER_SHOTS=<dir> also writes the last frame as a PNG; NITRO_BIKE picks the bike.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/RenderShowcase.h"
#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/render/SceneRenderer.h"
#include "engine/store/MemoryStore.h"
#include "game/scenes/SceneTable.h"
#include "tests/frontend/render/GlContext.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

void BM_RenderShowcase(benchmark::State& state) {
    const int quality = static_cast<int>(state.range(0));
    render_test::GlContext gl(kWidth, kHeight);
    if (!gl.ok()) {
        state.SkipWithError(("no GL context: " + gl.error()).c_str());
        return;
    }
    const char* bikeEnv = std::getenv("NITRO_BIKE");
    const int bike = bikeEnv ? std::atoi(bikeEnv) : 0;
    eng::MemoryStore store;
    eng::Engine engine(store, 1);
    eng::RecordingGui gui; // the curved-world driver feeds its materials in the interface pass
    engine.setGui(&gui);
    engine.log().setSink({});
    engine.registerScene(0, "showcase", [bike](eng::Scene& s) { bench::buildShowcase(s, bike); });
    engine.loadSceneNow(0);
    engine.quality().setLevel(quality);
    eng::SceneRenderer renderer;
    std::string error;
    if (!renderer.init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto frame = [&] {
        engine.frame(1.0f / 60.0f);
        renderer.render(*engine.scene(), engine, kWidth, kHeight);
        glFinish();
    };
    for (int i = 0; i < 30; ++i) frame();
    gl.maybeSave(gl.read(), "showcase_q" + std::to_string(quality) + "_bike" + std::to_string(bike));
    for (auto _ : state) frame();
    const eng::RenderStats st = renderer.stats();
    state.counters["drawCalls"] = st.drawCalls;
    state.counters["triangles"] = static_cast<double>(st.triangles);
    state.counters["instances"] = st.instances;
    state.counters["culled"] = st.culled;
    renderer.shutdown();
}
BENCHMARK(BM_RenderShowcase)->DenseRange(0, 5)->Unit(benchmark::kMillisecond)->Iterations(200);

/// The game's own scene `index` (the endless runs are 7 and 8), ridden by its autopilot-free
/// start: the rider cruises ahead on its own.
void BM_RenderGameScene(benchmark::State& state) {
    const int index = static_cast<int>(state.range(0));
    render_test::GlContext gl(kWidth, kHeight);
    if (!gl.ok()) {
        state.SkipWithError(("no GL context: " + gl.error()).c_str());
        return;
    }
    eng::MemoryStore store;
    store.setInt("begin1", 1); // past the first-run tutorial
    eng::Engine engine(store, 3);
    eng::RecordingGui gui;
    engine.setGui(&gui);
    engine.log().setSink({});
    game::registerGameScenes(engine);
    if (!engine.loadSceneNow(index)) {
        state.SkipWithError("scene not registered");
        return;
    }
    eng::SceneRenderer renderer;
    std::string error;
    if (!renderer.init(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto frame = [&] {
        engine.frame(1.0f / 60.0f);
        if (engine.scene()) renderer.render(*engine.scene(), engine, kWidth, kHeight);
        glFinish();
    };
    for (int i = 0; i < 60; ++i) frame();
    gl.maybeSave(gl.read(), "scene" + std::to_string(index));
    for (auto _ : state) frame();
    const eng::RenderStats st = renderer.stats();
    state.counters["drawCalls"] = st.drawCalls;
    state.counters["triangles"] = static_cast<double>(st.triangles);
    state.counters["instances"] = st.instances;
    state.counters["culled"] = st.culled;
    renderer.shutdown();
}
BENCHMARK(BM_RenderGameScene)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace
