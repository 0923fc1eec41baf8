// The web build's writer (engine/store/SqliteWriter.h), for a page without threads:
// changes are committed on the main thread at most every commit interval (a timeout picks
// up the last ones), and after each commit the file system that holds the save is synced
// to the browser's storage (IndexedDB), in the background. When the page is hidden or
// closed, the page calls nitroFlushSaves so that nothing waits for the timer.
#include "engine/store/SqliteWriter.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>

namespace eng::sqlite {

namespace {

std::vector<Writer*>& liveWriters() {
    static std::vector<Writer*> writers;
    return writers;
}

// One sync at a time; a request made meanwhile runs once the current one is done.
// JavaScript inside the macro stays as written.
// clang-format off
EM_JS(void, nitroPersistSaves, (), {
    if (typeof Module.nitroPersist === 'function') Module.nitroPersist();
});
// clang-format on

void onCommitTimer(void* writer);

} // namespace

std::unique_ptr<Writer> Writer::start(Db db, std::string name, LogSink log, std::string& error) {
    std::unique_ptr<Writer> writer(new Writer(std::move(db), std::move(name), std::move(log)));
    if (!writer->prepareStatements(error)) return nullptr;
    liveWriters().push_back(writer.get());
    return writer;
}

void Writer::stop() {
    auto& writers = liveWriters();
    writers.erase(std::remove(writers.begin(), writers.end(), this), writers.end());
    flush();
}

void Writer::submit(MemoryStore& cache) {
    cache.takeChanges(pending_);
    for (auto& change : pending_) unsaved_.insert_or_assign(std::move(change.key), std::move(change.value));
    pending_.clear();
    if (unsaved_.empty() || timer_ != 0) return;
    const auto wait = std::chrono::duration<double, std::milli>(nextCommit_ - Clock::now()).count();
    if (wait <= 0) {
        run();
        return;
    }
    timer_ = emscripten_set_timeout(onCommitTimer, wait, this);
}

void Writer::flush() {
    if (timer_ != 0) emscripten_clear_timeout(timer_);
    run();
}

/// Commits what is unsaved now, hands the file to the browser, and keeps retrying a
/// failed commit once per interval.
void Writer::run() {
    timer_ = 0;
    const bool had = !unsaved_.empty();
    if (had) commitUnsaved();
    nextCommit_ = Clock::now() + kCommitInterval;
    if (had && unsaved_.empty()) nitroPersistSaves();
    if (!unsaved_.empty())
        timer_ = emscripten_set_timeout(onCommitTimer, static_cast<double>(kCommitInterval.count()), this);
}

namespace {
void onCommitTimer(void* writer) { static_cast<Writer*>(writer)->flush(); }
} // namespace

} // namespace eng::sqlite

/// Called by the page when it is hidden or closed: commits every open save now.
extern "C" EMSCRIPTEN_KEEPALIVE void nitroFlushSaves() {
    for (eng::sqlite::Writer* writer : eng::sqlite::liveWriters()) writer->flush();
}
