// One headless frame of a long tiled track: 5,000 still volumes (floor boxes and trigger
// coins laid along z) and 100 moving behaviours (a rider on a character mover, and
// objects sliding along the track, half of them carrying a volume).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxVolume.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/SphereVolume.h"
#include "engine/store/MemoryStore.h"

namespace {

using eng::Vec3;

constexpr int kTiles = 2500; // a floor box and a coin each
constexpr float kTileLength = 10.0f;
constexpr float kTrackEnd = kTiles * kTileLength - 200.0f;

/// Slides its object along the track, back to the start near the end.
struct Slide : eng::Behaviour {
    float speed = 10.0f;
    void update() override {
        Vec3 p = transform().position() + Vec3(0, 0, speed * time().deltaTime);
        if (p.z > kTrackEnd) p.z = 0.0f;
        transform().setPosition(p);
    }
};

/// The rider: forward at speed with gravity pressing it onto the floor.
struct Ride : eng::Behaviour {
    float speed = 100.0f;
    void update() override {
        auto* m = object().get<eng::CharacterMover>();
        m->move(Vec3(0, -20.0f, speed) * time().deltaTime);
        if (transform().position().z > kTrackEnd) transform().setPosition(Vec3(0, 1.1f, 0));
    }
};

void buildTrack(eng::Scene& s, int movers) {
    for (int i = 0; i < kTiles; ++i) {
        const float z = kTileLength * static_cast<float>(i);
        eng::GameObject& tile = s.create("tile" + std::to_string(i));
        tile.transform().setPosition(Vec3(0, 0, z));
        eng::GameObject& floor = s.create("floor", &tile);
        floor.transform().setLocalPosition(Vec3(0, -0.5f, 5.0f));
        floor.add<eng::BoxVolume>(Vec3(8, 1, kTileLength));
        eng::GameObject& coin = s.create("coin", &tile);
        coin.transform().setLocalPosition(Vec3(static_cast<float>(i % 3 - 1) * 2.0f, 1.0f, 5.0f));
        coin.add<eng::SphereVolume>(0.5f).setTrigger(true);
        coin.setTag("coin");
    }
    if (movers == 0) return;
    eng::GameObject& rider = s.create("rider");
    rider.setTag("Player");
    rider.transform().setPosition(Vec3(0, 1.1f, 0));
    rider.add<eng::CharacterMover>();
    rider.add<Ride>();
    for (int i = 1; i < movers; ++i) {
        eng::GameObject& o = s.create("slider" + std::to_string(i));
        o.transform().setPosition(Vec3(static_cast<float>(i % 5 - 2) * 1.5f, 1.0f, 40.0f * static_cast<float>(i)));
        o.add<Slide>().speed = 5.0f + static_cast<float>(i % 7);
        if (i % 2 == 0) o.add<eng::SphereVolume>(0.5f).setTrigger(i % 4 == 0);
    }
}

void runTrack(benchmark::State& state, int movers) {
    eng::MemoryStore store;
    eng::Engine engine(store);
    engine.registerScene(0, "track", [movers](eng::Scene& s) { buildTrack(s, movers); });
    engine.loadSceneNow(0);
    for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f); // settle: statics sink into their group
    for (auto _ : state) engine.frame(1.0f / 60.0f);
    const eng::PhysicsStats st = engine.scene()->physics().stats();
    state.counters["volumes"] = static_cast<double>(st.bodiesInWorld);
    state.counters["moving"] = static_cast<double>(st.movingBodies);
    state.counters["pairs"] = static_cast<double>(st.pairs);
    state.counters["depth"] = st.stillTreeDepth;
}

/// Lays a tile of 20 still volumes ahead every few frames and removes the oldest, as the
/// endless run's spawners do.
struct Spawner : eng::Behaviour {
    std::vector<eng::GameObject*> tiles;
    float nextZ = 0.0f;
    int frame = 0;
    void update() override {
        if (++frame % 6 != 0) return;
        eng::GameObject& tile = scene().create("spawned");
        tile.transform().setPosition(Vec3(20, 0, nextZ));
        for (int k = 0; k < 20; ++k) {
            eng::GameObject& part = scene().create("part", &tile);
            part.transform().setLocalPosition(Vec3(static_cast<float>(k % 4), 0, 0.5f * static_cast<float>(k)));
            part.add<eng::BoxVolume>(Vec3(0.5f));
        }
        nextZ += kTileLength;
        tiles.push_back(&tile);
        if (tiles.size() > 30) {
            scene().destroy(*tiles.front());
            tiles.erase(tiles.begin());
        }
    }
};

void BM_TrackFrame(benchmark::State& state) { runTrack(state, 100); }

/// Loading the track and its first frames (still volumes join, then the tree is rebuilt).
void BM_TrackLoad(benchmark::State& state) {
    eng::MemoryStore store;
    eng::Engine engine(store);
    engine.registerScene(0, "track", [](eng::Scene& s) { buildTrack(s, 100); });
    for (auto _ : state) {
        engine.loadSceneNow(0);
        for (int i = 0; i < 5; ++i) engine.frame(1.0f / 60.0f);
    }
}

void BM_TrackFrameSpawningTiles(benchmark::State& state) {
    eng::MemoryStore store;
    eng::Engine engine(store);
    engine.registerScene(0, "track", [](eng::Scene& s) {
        buildTrack(s, 100);
        s.create("spawner").add<Spawner>();
    });
    engine.loadSceneNow(0);
    for (int i = 0; i < 120; ++i) engine.frame(1.0f / 60.0f);
    for (auto _ : state) engine.frame(1.0f / 60.0f);
    state.counters["depth"] = engine.scene()->physics().stats().stillTreeDepth;
}
void BM_TrackFrameStillOnly(benchmark::State& state) { runTrack(state, 0); }

} // namespace

BENCHMARK(BM_TrackFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrackFrameStillOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TrackLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackFrameSpawningTiles)->Unit(benchmark::kMicrosecond);
