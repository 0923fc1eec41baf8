// Settings store costs on the main thread: reads, and a frame that changes five keys.
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/state/StoredKeys.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace keys = game::keys;

/// A store filled like a player's save: every game key plus some extra.
void fill(eng::SettingsStore& store) {
    for (const auto& info : keys::kAllKeys) {
        switch (info.type) {
        case keys::KeyType::Int: store.setInt(info.key, 1); break;
        case keys::KeyType::Float: store.setFloat(info.key, 2.0f); break;
        case keys::KeyType::String: store.setString(info.key, "5"); break;
        }
    }
}

/// A SQLite store in a fresh temporary directory, removed with the fixture.
class TempSqlite {
public:
    TempSqlite() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nitro-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        auto opened = eng::SqliteStore::open(dir_ / "save.db");
        if (!opened.store) std::abort();
        store_ = std::move(opened.store);
        fill(*store_);
        store_->flush();
    }
    ~TempSqlite() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    eng::SqliteStore& store() { return *store_; }

private:
    std::filesystem::path dir_;
    std::unique_ptr<eng::SqliteStore> store_;
};

template <class Store>
void readInt(benchmark::State& state, Store& store) {
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt(keys::kControls));
}

template <class Store>
void readFloat(benchmark::State& state, Store& store) {
    for (auto _ : state) benchmark::DoNotOptimize(store.getFloat(keys::kSteer));
}

/// One frame as the riders do it: five run keys change, then the frame ends.
void frameOfFiveChanges(benchmark::State& state, eng::SettingsStore& store) {
    int n = 0;
    for (auto _ : state) {
        ++n;
        store.setInt(keys::kTotalCoins, n);
        store.setInt(keys::kKills, n);
        store.setInt(keys::kDead, n & 1);
        store.setFloat(keys::kScore, static_cast<float>(n));
        store.setFloat(keys::kSteer, static_cast<float>(n) * 0.5f);
        store.endFrame();
    }
}

void BM_MemoryReadInt(benchmark::State& state) {
    eng::MemoryStore store;
    fill(store);
    readInt(state, store);
}

void BM_MemoryReadFloat(benchmark::State& state) {
    eng::MemoryStore store;
    fill(store);
    readFloat(state, store);
}

/// Read through the engine's interface, as behaviours do.
void BM_SqliteReadInt(benchmark::State& state) {
    TempSqlite sqlite;
    eng::SettingsStore& store = sqlite.store();
    readInt(state, store);
}

void BM_SqliteReadFloat(benchmark::State& state) {
    TempSqlite sqlite;
    eng::SettingsStore& store = sqlite.store();
    readFloat(state, store);
}

/// Main-thread cost of a frame, frames back to back: millions of frames per second pile up
/// between two commits, far more than a game makes; the writer commits meanwhile.
void BM_SqliteFrameFiveChanges(benchmark::State& state) {
    TempSqlite sqlite;
    frameOfFiveChanges(state, sqlite.store());
}

/// The same frame at a headless game's pace (one frame every 200 us): only the frame itself
/// is timed.
void BM_SqliteFrameFiveChangesPaced(benchmark::State& state) {
    TempSqlite sqlite;
    eng::SettingsStore& store = sqlite.store();
    int n = 0;
    for (auto _ : state) {
        ++n;
        const auto start = std::chrono::steady_clock::now();
        store.setInt(keys::kTotalCoins, n);
        store.setInt(keys::kKills, n);
        store.setInt(keys::kDead, n & 1);
        store.setFloat(keys::kScore, static_cast<float>(n));
        store.setFloat(keys::kSteer, static_cast<float>(n) * 0.5f);
        store.endFrame();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        std::this_thread::sleep_until(end + std::chrono::microseconds(200));
    }
}

void BM_SqliteFrameNoChange(benchmark::State& state) {
    TempSqlite sqlite;
    eng::SettingsStore& store = sqlite.store();
    for (auto _ : state) {
        store.setInt(keys::kPause, 1); // what it already holds
        store.endFrame();
    }
}

} // namespace

BENCHMARK(BM_MemoryReadInt);
BENCHMARK(BM_MemoryReadFloat);
BENCHMARK(BM_SqliteReadInt);
BENCHMARK(BM_SqliteReadFloat);
BENCHMARK(BM_SqliteFrameFiveChanges);
BENCHMARK(BM_SqliteFrameFiveChangesPaced)->UseManualTime()->Iterations(20000);
BENCHMARK(BM_SqliteFrameNoChange);
