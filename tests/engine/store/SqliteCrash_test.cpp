// A process killed at a random moment while it keeps changing values: the save must open
// cleanly afterwards and hold every change older than 100 ms.
#include "engine/store/SqliteStore.h"

#include "tests/engine/store/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using eng::SqliteStore;

/// One frame of the child: the counter it set and when endFrame had returned.
struct FrameRecord {
    std::int64_t counter;
    std::int64_t monotonicNs;
};

std::int64_t monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

/// The child's life: changes a few keys every frame, forever, logging each frame to `records`.
[[noreturn]] void runWriter(const fs::path& save, const fs::path& records) {
    auto opened = SqliteStore::open(save);
    const int fd = ::open(records.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
    if (!opened.store || fd < 0) ::_exit(3);
    auto& store = *opened.store;
    for (std::int64_t i = store.getInt("counter") + 1;; ++i) {
        const int n = static_cast<int>(i);
        store.setInt("counter", n);
        store.setString("stamp", std::to_string(monotonicNs()));
        store.setFloat("half", static_cast<float>(n % 100000) * 0.5f);
        store.setInt("slot" + std::to_string(n % 7), n);
        store.endFrame();
        const FrameRecord record{i, monotonicNs()};
        if (::write(fd, &record, sizeof record) != sizeof record) ::_exit(4);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

std::vector<FrameRecord> readRecords(const fs::path& records) {
    const std::string bytes = test::readFile(records);
    std::vector<FrameRecord> out(bytes.size() / sizeof(FrameRecord));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(FrameRecord));
    return out;
}

/// Prints how much the kill lost: the time from the last saved frame to the kill.
void reportLoss(const std::vector<FrameRecord>& frames, std::int64_t saved, std::int64_t killedAt) {
    for (const auto& f : frames) {
        if (f.counter != saved) continue;
        const double lostMs = static_cast<double>(killedAt - f.monotonicNs) / 1e6;
        std::printf("killed writer: lost the last %.1f ms (%lld of %zu frames)\n", lostMs,
                    static_cast<long long>(frames.back().counter - saved), frames.size());
        return;
    }
    std::printf("killed writer: no frame of this round saved (%zu frames)\n", frames.size());
}

TEST(SqliteStoreCrash, AKilledWriterLosesAtMostTheLast100Milliseconds) {
    test::TempDir dir;
    const fs::path save = dir / "save.db";
    std::random_device seedSource;
    const unsigned seed = seedSource();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::int64_t lastCounter = 0;

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path records = dir / ("records" + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) runWriter(save, records);

        // Wait for the first frame, then let it run for a random while.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (readRecords(records).empty() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(120, 600)(random)));
        const std::int64_t killedAt = monotonicNs();
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended early, status " << status;

        const auto frames = readRecords(records);
        ASSERT_FALSE(frames.empty());
        ASSERT_EQ(frames.front().counter, lastCounter + 1); // the previous round's last commit was found again
        std::int64_t mustHave = lastCounter;
        for (const auto& f : frames)
            if (f.monotonicNs <= killedAt - 100'000'000) mustHave = f.counter;

        std::vector<std::string> log;
        auto opened = SqliteStore::open(save, [&](std::string_view line) { log.emplace_back(line); });
        ASSERT_TRUE(opened.store) << opened.error;
        EXPECT_TRUE(log.empty()) << log.front();
        const auto& store = *opened.store;
        const std::int64_t counter = store.getInt("counter");
        EXPECT_GE(counter, mustHave) << "frames lost: " << mustHave - counter << " of " << frames.size();
        EXPECT_LE(counter, frames.back().counter + 1);
        reportLoss(frames, counter, killedAt);
        // All keys of a frame land in the same transaction.
        const int n = static_cast<int>(counter);
        EXPECT_EQ(store.getFloat("half"), static_cast<float>(n % 100000) * 0.5f);
        EXPECT_EQ(store.getInt("slot" + std::to_string(n % 7)), n);
        EXPECT_FALSE(store.getString("stamp").empty());
        lastCounter = counter;
    }
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
}

} // namespace
