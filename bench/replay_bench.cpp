// What recording a run costs, side by side in one run: the autopilot rides the same
// seeded endless run (scene 7, past the tutorial) headless at 60 frames per second with
// recording off and on, in turns, and the mean processor time of a frame is compared; the
// recording's size is given per minute of riding. Then the recorded run is ridden again
// from its recording, against the live run it came from: a replay must be no slower.
// A frame's cost is the processor time the thread spent on it.
#include <benchmark/benchmark.h>

#include <time.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ImmediateGui.h"
#include "engine/core/Scene.h"
#include "engine/store/MemoryStore.h"
#include "game/replay/BestRunKeeper.h"
#include "game/replay/RunPlayer.h"
#include "game/replay/RunRecorder.h"
#include "game/scenes/ModeTable.h"
#include "game/scenes/SceneTable.h"
#include "game/state/StoredKeys.h"

namespace {

constexpr int kFrames = 3000;
constexpr std::uint64_t kSeed = 13; // a run that lasts well past kFrames

double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

enum class Ride { Live, Recorded, Replayed };

struct Run {
    double frameMicros = 0.0;
    std::optional<game::replay::Recording> recording;
};

Run ride(Ride how, const game::replay::Recording* from = nullptr) {
    eng::MemoryStore store;
    if (from) game::replay::restoreStartValues(store, from->values);
    else store.setInt(game::keys::kBegin1, 1);
    eng::Engine engine(store, kSeed);
    eng::RecordingGui gui;
    engine.log().setSink({});
    engine.setGui(&gui);
    game::registerGameScenes(engine);
    std::unique_ptr<eng::InputSource> pilot;
    std::optional<game::replay::BestRunKeeper> keeper;
    std::optional<game::replay::RunPlayer> player;
    if (how == Ride::Replayed) {
        player.emplace(*from);
        engine.addInputSource(*player);
        engine.addSceneLoadedHook([&player](eng::Scene& s) { player->attach(s); });
        engine.random().restore(from->random);
    } else {
        pilot = game::modeOf(game::kEndlessScene)->pilot(false);
        engine.addInputSource(*pilot);
    }
    if (how == Ride::Recorded) {
        keeper.emplace(engine, "bench", kSeed);
        engine.addInputSource(*keeper);
    }
    engine.loadSceneNow(game::kEndlessScene);
    const double t0 = threadMicros();
    for (int i = 0; i < kFrames; ++i) engine.frame(1.0f / 60.0f);
    Run run{(threadMicros() - t0) / kFrames, std::nullopt};
    if (keeper && keeper->run()) run.recording = keeper->run()->recording();
    return run;
}

void BM_RecordingCostPerFrame(benchmark::State& state) {
    double off = 0, on = 0, bytesPerMinute = 0;
    int rounds = 0;
    for (auto _ : state) {
        off += ride(Ride::Live).frameMicros;
        const Run recorded = ride(Ride::Recorded);
        on += recorded.frameMicros;
        bytesPerMinute = static_cast<double>(game::replay::encode(*recorded.recording).size()) * 3600.0 / kFrames;
        ++rounds;
    }
    state.counters["off_us"] = off / rounds;
    state.counters["on_us"] = on / rounds;
    state.counters["added_us"] = (on - off) / rounds;
    state.counters["bytes_per_minute"] = bytesPerMinute;
}
BENCHMARK(BM_RecordingCostPerFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_ReplayAgainstLive(benchmark::State& state) {
    const Run recorded = ride(Ride::Recorded);
    double live = 0, replayed = 0;
    int rounds = 0;
    for (auto _ : state) {
        live += ride(Ride::Live).frameMicros;
        replayed += ride(Ride::Replayed, &*recorded.recording).frameMicros;
        ++rounds;
    }
    state.counters["live_us"] = live / rounds;
    state.counters["replay_us"] = replayed / rounds;
}
BENCHMARK(BM_ReplayAgainstLive)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
