/*
 * Brings a save file into memory and routes later changes back to it. Opening runs in a fixed
 * order: parent directory, lock, database, cache, writer; a failure at any step ends in an error
 * and no store. From then on the writer owns the connection, and the store only passes it changed
 * values from the cache, once per frame or on a flush.
 */
#include "engine/store/SqliteStore.h"

#include "engine/core/OneLine.h"
#include "engine/store/AsideFile.h"
#include "engine/store/SaveLock.h"
#include "engine/store/SqliteFile.h"
#include "engine/store/SqliteWriter.h"

#include <system_error>

namespace eng {

namespace {

// Returns an empty string on success. A bare file name such as "save.db" has no parent part, so
// there is nothing to create.
std::string createParent(const std::filesystem::path& file) {
    const auto parent = file.parent_path();
    if (parent.empty()) return {};
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    return ec ? "cannot create " + parent.string() + ": " + ec.message() : std::string{};
}

/// Opens the file; an unreadable one is moved aside (and logged) and a fresh file opened.
sqlite::OpenedFile openOrReplace(const std::filesystem::path& file, const LogSink& log) {
    sqlite::OpenedFile opened = sqlite::openSaveFile(file);
    if (opened.status != sqlite::FileStatus::Unreadable) return opened;
    const std::string why = opened.error;
    opened.db.reset(); // closed before the file moves

    const AsideResult moved = moveAside(file);
    if (!moved.error.empty()) {
        opened.status = sqlite::FileStatus::Failed;
        opened.error = "the save file " + file.string() + " is unreadable (" + why + ") and " + moved.error;
        return opened;
    }
    log("settings store: the save file " + file.string() + " was unreadable (" + why + "); moved it to " +
        moved.aside.string() + " and started with empty settings");
    // Tried once more only: if this open fails too, its status reaches the caller, which reports
    // the failure instead of moving files again.
    return sqlite::openSaveFile(file);
}

} // namespace

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) {}

SqliteStore::OpenResult SqliteStore::open(const std::filesystem::path& file, LogSink sink) {
    if (!sink) sink = logToStderr;
    LogSink log = [sink = std::move(sink)](std::string_view line) { sink(oneLine(line)); };
    const auto failed = [](const std::string& error) {
        return OpenResult{nullptr, oneLine("settings store: " + error)};
    };
    if (std::string error = createParent(file); !error.empty()) return failed(error);
    // The lock comes before the database is opened, because opening may move the file aside and
    // must not do that under another process that is using it.
    SaveLock::Result locked = SaveLock::take(file);
    if (!locked.lock) {
        OpenResult result = failed(locked.error);
        result.inUse = locked.inUse;
        return result;
    }

    sqlite::OpenedFile opened = openOrReplace(file, log);
    if (opened.status != sqlite::FileStatus::Ok) return failed("cannot open " + file.string() + ": " + opened.error);
    if (!opened.wal)
        log("settings store: " + file.string() + " cannot use a write-ahead journal; using a rollback journal");
    if (opened.skippedRows > 0)
        log("settings store: ignored " + std::to_string(opened.skippedRows) +
            " stored values of unknown type or out of range in " + file.string());

    std::unique_ptr<SqliteStore> store(new SqliteStore(file));
    store->lock_ = std::move(locked.lock);
    for (auto& row : opened.rows) store->cache_.load(row.key, std::move(row.value));
    std::string error;
    store->writer_ = sqlite::Writer::start(std::move(opened.db), file.string(), std::move(log), error);
    if (!store->writer_) return failed("cannot open " + file.string() + ": " + error);
    return {std::move(store), {}};
}

SqliteStore::~SqliteStore() {
    // There is no writer when its start failed in open. After this body the members go in reverse
    // order of declaration, so the writer commits and closes the file before the lock is released.
    if (writer_) endFrame(); // the writer commits what is left when it stops
}

void SqliteStore::endFrame() {
    if (cache_.changeCount() == 0) return;
    writer_->submit(cache_);
}

void SqliteStore::flush() {
    // The writer's flush covers only what was submitted, so the current changes must go over
    // first.
    endFrame();
    writer_->flush();
}

} // namespace eng
