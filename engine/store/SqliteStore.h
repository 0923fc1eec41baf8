#pragma once
// The settings store kept in an SQLite database: every value is read into memory when the
// file opens and every read answers from there; each frame's changed values go to a
// background writer that commits them in one transaction at most every 50 ms, so a killed
// process loses at most about the last 100 ms of changes and the file is never left corrupt.
#include "engine/store/LogSink.h"
#include "engine/store/MemoryStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace eng {

class SaveLock;
namespace sqlite {
class Writer;
} // namespace sqlite

/// Reads, writes, endFrame and flush belong to one thread (the main thread).
class SqliteStore final : public SettingsStore {
public:
    /// The open store, or why there is none.
    struct [[nodiscard]] OpenResult {
        std::unique_ptr<SqliteStore> store; ///< empty on failure
        std::string error;                  ///< one line; empty on success
        bool inUse = false;                 ///< failed because another game has the save open
    };

    /// Opens the save at `file`, creating it and its parent directories when absent, and
    /// holds the lock `<file>.lock` until the store closes: while another process holds it
    /// the open fails with `inUse` set and touches nothing. A file that is not a readable
    /// save (too short, not a database, damaged, another schema) is moved aside to
    /// `<file>.corrupt-<time>`, one line on `log` says where, and the store starts empty at
    /// `file`. A file that cannot be used for another reason (no permission, read-only,
    /// locked by another program) is left alone and the open fails. `log` (standard error
    /// when empty) also receives one line per run of failed writes, from the writer thread.
    /// Every line and error is one line: text from SQLite or the path is escaped.
    [[nodiscard]] static OpenResult open(const std::filesystem::path& file, LogSink log = {});

    /// Flushes, then closes the file.
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    [[nodiscard]] int getInt(std::string_view key, int fallback = 0) const override {
        return cache_.getInt(key, fallback);
    }
    [[nodiscard]] float getFloat(std::string_view key, float fallback = 0.0f) const override {
        return cache_.getFloat(key, fallback);
    }
    [[nodiscard]] std::string getString(std::string_view key, std::string_view fallback = {}) const override {
        return cache_.getString(key, fallback);
    }
    [[nodiscard]] bool hasKey(std::string_view key) const override { return cache_.hasKey(key); }

    void setInt(std::string_view key, int value) override { cache_.setInt(key, value); }
    void setFloat(std::string_view key, float value) override { cache_.setFloat(key, value); }
    void setString(std::string_view key, std::string_view value) override { cache_.setString(key, value); }
    [[nodiscard]] std::vector<std::string> getRows(std::string_view name) const override {
        return cache_.getRows(name);
    }
    bool setRows(std::string_view name, const std::vector<std::string>& rows) override {
        return cache_.setRows(name, rows);
    }

    /// Hands the frame's changed values to the writer thread; does not touch the disk.
    void endFrame() override;
    /// Returns once every change so far has been committed, or its commit has failed (and
    /// been logged); failed values stay in memory and are retried.
    void flush() override;

    /// The save file's path.
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    explicit SqliteStore(std::filesystem::path path);

    std::filesystem::path path_;
    std::unique_ptr<SaveLock> lock_; ///< released after the writer has closed the file
    MemoryStore cache_;
    std::unique_ptr<sqlite::Writer> writer_;
};

} // namespace eng
