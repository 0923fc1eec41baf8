#pragma once
// The SQLite store's background writer: takes each frame's changed values from the main
// thread and commits them in one transaction at most every commit interval. Internal to the
// store. On the desktop a thread of its own commits (SqliteWriterThread.cpp); the web
// build, which has no threads, commits on the main thread from a timer and then hands the
// file to the browser's storage (WebSqliteWriter.cpp).
#include "engine/store/LogSink.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteFile.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace eng::sqlite {

class Writer {
public:
    /// Shortest time between two commits while values keep changing.
    static constexpr std::chrono::milliseconds kCommitInterval{50};

    /// Takes the connection, prepares its statements and starts the thread; empty and
    /// `error` set on failure. `name` is how log lines call the file.
    [[nodiscard]] static std::unique_ptr<Writer> start(Db db, std::string name, LogSink log, std::string& error);
    /// Commits what is left, stops the thread and closes the connection.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// Main thread: moves the cache's changed values to the writer; never waits for the disk.
    void submit(MemoryStore& cache);
    /// Main thread: returns once a commit of everything submitted so far has been tried.
    void flush();

private:
    using Clock = std::chrono::steady_clock;
    Writer(Db db, std::string name, LogSink log);
    [[nodiscard]] bool prepareStatements(std::string& error);
    /// Commits what is left and ends the thread, if one runs.
    void stop();
    void run();
    /// Waits for the commit interval and for something to commit; false once stopping.
    void waitForWork(std::unique_lock<std::mutex>& lock);
    /// Writer thread: commits `unsaved_` in one transaction; keeps it on failure.
    void commitUnsaved();
    [[nodiscard]] bool writeAll(std::string& error);
    [[nodiscard]] bool upsert(const std::string& key, const StoreValue& value);

    Db db_;
    Stmt begin_, commit_, rollback_, upsert_;
    const std::string name_;
    const LogSink log_;

    std::mutex mutex_;
    std::condition_variable wake_;      ///< the writer waits on it
    std::condition_variable attempted_; ///< flush waits on it
    // Guarded by mutex_:
    std::vector<StoreChange> pending_; ///< submitted, not yet taken by the writer
    bool idle_ = false;                ///< the writer waits for pending_ with no timeout
    bool stop_ = false;
    std::uint64_t flushWanted_ = 0; ///< flush requests so far
    std::uint64_t flushServed_ = 0; ///< requests whose values a commit has tried

    // Writer thread only:
    std::vector<StoreChange> taken_;                      ///< swapped with pending_, keeps capacity
    std::unordered_map<std::string, StoreValue> unsaved_; ///< latest value per key not yet on disk
    Clock::time_point nextCommit_ = Clock::now();
    bool failing_ = false; ///< the last commit failed (logged once)

    std::thread thread_;
    long timer_ = 0; ///< web build: the timeout of the next commit, 0 when none is due
};

} // namespace eng::sqlite
