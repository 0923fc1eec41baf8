// Settings store costs on the main thread: reads, a frame that changes five keys, and opening
// the save (with its full check) at launch.
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "game/state/StoredKeys.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

/// A closed save file in a fresh temporary directory: every game key plus `extra` string
/// keys of 64 bytes each, as the store writes them.
class SaveOnDisk {
public:
    explicit SaveOnDisk(int extra) {
        std::string pattern = (std::filesystem::temp_directory_path() / "nitro-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        auto opened = eng::SqliteStore::open(path());
        if (!opened.store) std::abort();
        fill(*opened.store);
        for (int i = 0; i < extra; ++i) opened.store->setString("extra" + std::to_string(i), std::string(64, 'x'));
    }
    ~SaveOnDisk() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    [[nodiscard]] std::filesystem::path path() const { return dir_ / "save.db"; }
    [[nodiscard]] double kilobytes() const { return static_cast<double>(std::filesystem::file_size(path())) / 1024.0; }

private:
    std::filesystem::path dir_;
};

/// What a launch pays for its save: lock, open, full check, read every row, start the
/// writer, then close again. range(0): extra keys beside the game's own.
void BM_SqliteOpenSave(benchmark::State& state) {
    const SaveOnDisk save(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto opened = eng::SqliteStore::open(save.path());
        if (!opened.store) std::abort();
        benchmark::DoNotOptimize(opened.store->getInt(keys::kTotalCoins));
    }
    state.counters["file_kB"] = save.kilobytes();
}

/// The check alone on the same files, on a plain connection: range(1) 0 is SQLite's quick
/// check, 1 the full integrity check the store runs at open.
void BM_SqliteSaveCheck(benchmark::State& state) {
    const SaveOnDisk save(static_cast<int>(state.range(0)));
    const char* sql = state.range(1) == 0 ? "PRAGMA quick_check" : "PRAGMA integrity_check";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(save.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) std::abort();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) std::abort();
        while (sqlite3_step(stmt) == SQLITE_ROW) benchmark::DoNotOptimize(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    state.counters["file_kB"] = save.kilobytes();
}

} // namespace

BENCHMARK(BM_MemoryReadInt);
BENCHMARK(BM_MemoryReadFloat);
BENCHMARK(BM_SqliteReadInt);
BENCHMARK(BM_SqliteReadFloat);
BENCHMARK(BM_SqliteFrameFiveChanges);
BENCHMARK(BM_SqliteFrameFiveChangesPaced)->UseManualTime()->Iterations(20000);
BENCHMARK(BM_SqliteFrameNoChange);
// A save of every key, and a large one (20,000 more keys: about 2 MB).
BENCHMARK(BM_SqliteOpenSave)->Arg(0)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SqliteSaveCheck)->ArgsProduct({{0, 20000}, {0, 1}})->Unit(benchmark::kMicrosecond);
