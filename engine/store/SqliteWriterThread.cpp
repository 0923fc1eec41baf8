// The desktop's writer thread (engine/store/SqliteWriter.h): the main thread hands over
// each frame's changes and never waits for the disk; the thread commits them.
#include "engine/store/SqliteWriter.h"

#include <system_error>

namespace eng::sqlite {

std::unique_ptr<Writer> Writer::start(Db db, std::string name, LogSink log, std::string& error) {
    std::unique_ptr<Writer> writer(new Writer(std::move(db), std::move(name), std::move(log)));
    if (!writer->prepareStatements(error)) return nullptr;
    try {
        writer->thread_ = std::thread([w = writer.get()] { w->run(); });
    } catch (const std::system_error& e) {
        error = std::string("cannot start the writer thread: ") + e.what();
        return nullptr;
    }
    return writer;
}

void Writer::stop() {
    if (thread_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
}

void Writer::submit(MemoryStore& cache) {
    bool wake = false;
    {
        const std::lock_guard lock(mutex_);
        cache.takeChanges(pending_);
        wake = idle_;
        idle_ = false; // one wake-up is enough
    }
    if (wake) wake_.notify_one();
}

void Writer::flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = ++flushWanted_;
    wake_.notify_one();
    attempted_.wait(lock, [&] { return flushServed_ >= ticket; });
}

void Writer::waitForWork(std::unique_lock<std::mutex>& lock) {
    const auto urgent = [this] { return stop_ || flushWanted_ != flushServed_; };
    for (;;) {
        // While values keep changing, wake once per interval and never need a notify.
        wake_.wait_until(lock, nextCommit_, urgent);
        if (urgent() || !pending_.empty() || !unsaved_.empty()) return;
        // Nothing changed for a whole interval: sleep until submit or flush wakes us.
        idle_ = true;
        wake_.wait(lock, [&] { return urgent() || !pending_.empty(); });
        idle_ = false;
        if (urgent() || Clock::now() >= nextCommit_) return;
    }
}

void Writer::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        waitForWork(lock);
        taken_.swap(pending_);
        const std::uint64_t ticket = flushWanted_;
        const bool stopping = stop_;
        lock.unlock();

        for (auto& change : taken_) unsaved_.insert_or_assign(std::move(change.key), std::move(change.value));
        taken_.clear();
        if (!unsaved_.empty()) commitUnsaved();
        nextCommit_ = Clock::now() + kCommitInterval;

        lock.lock();
        flushServed_ = ticket;
        attempted_.notify_all();
        if (stopping) return;
    }
}

} // namespace eng::sqlite
